#pragma once
// The catalogue records of the bill: one per header/footer field and one per grid column.
#include <cstdint>
#include <string>

namespace qv {

// Editor kinds of fields and columns.
namespace kind {
constexpr long kText = 0;
constexpr long kNumber = 1;
constexpr long kDate = 2;
constexpr long kReference = 3;
constexpr long kBillNumber = 5;
constexpr long kFlexible = 9;
}  // namespace kind

constexpr int kFieldCount = 20;   // fields 0 to 19
constexpr int kColumnCount = 47;  // grid columns 0 to 46

struct FieldInfo {
    std::int32_t lngID = 0;
    std::string strText;
    bool blnVisible = false;
    std::uint8_t bytLine = 0;
    std::uint8_t bytPosition = 0;
    std::string strCaption;
    std::uint8_t bytFieldSize = 0;
    std::uint8_t bytFieldMinSize = 0;
    std::int32_t lngKind = 0;
    std::int32_t lngReferType = 0;
    bool blnMaintain = false;
    bool blnReadOnly = false;
};

struct ColumnInfo {
    std::uint8_t bytIDCol = 0;
    std::int32_t lngKind = 0;
    std::int32_t lngReferType = 0;
    bool blnVisible = false;
    bool blnMaintain = false;
    std::int32_t lngWidth = 0;
    bool blnReadOnly = false;
};

}  // namespace qv
