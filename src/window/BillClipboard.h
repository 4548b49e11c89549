#pragma once
// The whole-bill clipboard: what copying a bill takes from the window, in the order the window
// holds it. The bill number, the bill date and the line ids are never part of it.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "window/FieldInfo.h"

namespace qv {

struct BillClipboard {
    struct Field {
        std::string strTag;
        std::string strCaption;
        FieldInfo info;  // the catalogue entry as it was copied
    };
    // The head boxes: tag and caption of each caption/box pair (partner, type, template).
    std::string strPartnerTag, strPartner;
    std::string strTypeTag, strType;
    std::string strTemplateTag, strTemplate;
    // Header and footer fields; none for the bill number and the bill date.
    std::array<std::optional<Field>, kFieldCount> fields;
    std::vector<std::string> totals;  // lblTotal captions by index
    std::vector<std::string> notes;   // lblNote captions by index
    std::string strMemo;              // the note lblMemo(1)
    int intToPrint = 0;               // chkPrint(0) and chkPrint(1) as copied
    int intVoid = 0;
    // Lines 1 … Rows−1, each with columns 1 … Cols−1 as plain signed values.
    std::vector<std::vector<std::string>> lines;
};

}  // namespace qv
