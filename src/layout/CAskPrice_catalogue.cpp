// The default catalogue of header/footer fields and grid columns, before any template.
#include "layout/CAskPrice.h"

namespace qv {

namespace {

struct FieldDefault {
    const char* caption;
    long kind;
    int line, position;
    long referType;
    int size, minSize;
    bool maintain;
};

// Index = field number. Visibility and read-only state come from the template.
constexpr FieldDefault kFieldDefaults[kFieldCount] = {
    {"", kind::kText, 0, 0, 0, 0, 0, false},
    {"", kind::kText, 0, 0, 0, 0, 0, false},
    {"单据号", kind::kBillNumber, 1, 1, 0, 16, 14, false},
    {"制单日期", kind::kDate, 1, 2, 0, 16, 14, false},
    {"来源机构", kind::kText, 1, 3, 0, 0, 20, false},
    {"职员", kind::kReference, 2, 1, 55, 16, 14, true},
    {"科室", kind::kReference, 2, 2, 2, 16, 14, true},
    {"0", kind::kText, 3, 1, 0, 0, 0, true},
    {"项目", kind::kReference, 3, 2, 17, 16, 14, true},
    {"统计", kind::kReference, 3, 3, 4, 16, 14, true},
    {"发货地址", kind::kReference, 3, 4, 24, 16, 14, true},
    {"汇率", kind::kNumber, 3, 5, 0, 16, 10, false},
    {"币种", kind::kReference, 3, 6, 5, 16, 14, true},
    {"到期日", kind::kDate, 4, 1, 0, 16, 14, false},
    {"开票日", kind::kDate, 4, 2, 0, 16, 14, false},
    {"付款条件", kind::kReference, 4, 3, 6, 16, 14, true},
    {"合同号", kind::kText, 4, 4, 0, 60, 16, false},
    {"自定义2", kind::kText, 4, 5, 0, 60, 16, false},
    {"自定义1", kind::kText, 4, 6, 0, 60, 16, false},
    {"智能核算", kind::kFlexible, 4, 7, 0, 60, 16, false},
};

struct ColumnDefault {
    int col;
    long kind;
    int idCol;
    long referType;
    long width;
    bool maintain;
    bool readOnly;
};

// Columns that start visible; every other column starts with all members 0 or false.
constexpr ColumnDefault kColumnDefaults[] = {
    {1, kind::kReference, 31, 33, 400, true, false},
    {2, kind::kReference, 32, 20, 400, true, false},
    {3, kind::kReference, 33, 12, 400, true, false},
    {4, kind::kReference, 34, 13, 400, true, false},
    {5, kind::kReference, 35, 14, 400, true, false},
    {6, kind::kReference, 36, 15, 400, true, false},
    {7, kind::kReference, 37, 16, 400, true, false},
    {9, kind::kText, 0, 0, 400, false, true},
    {10, kind::kText, 0, 0, 400, false, true},
    {11, kind::kReference, 38, 10, 400, true, false},
    {12, kind::kReference, 39, 28, 400, true, false},
    {13, kind::kNumber, 0, 0, 400, false, false},
    {14, kind::kNumber, 0, 0, 400, false, false},
    {15, kind::kNumber, 0, 0, 400, false, false},
    {16, kind::kReference, 40, 29, 400, true, false},
    {17, kind::kNumber, 0, 0, 400, false, false},
    {18, kind::kNumber, 0, 0, 400, false, false},
    {19, kind::kDate, 0, 0, 400, false, false},
    {20, kind::kReference, 41, 9, 400, true, false},
    {21, kind::kText, 0, 0, 420, false, false},
    {22, kind::kText, 0, 0, 420, false, false},
    {23, kind::kNumber, 0, 0, 420, false, false},
    {24, kind::kNumber, 0, 0, 420, false, false},
    {25, kind::kDate, 0, 0, 400, false, false},
    {26, kind::kText, 0, 0, 100, false, false},
};

}  // namespace

void CAskPrice::InitDefaultFields() {
    Fields.assign(kFieldCount, FieldInfo{});
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDefault& d = kFieldDefaults[i];
        FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        f.strCaption = d.caption;
        f.lngKind = static_cast<std::int32_t>(d.kind);
        f.bytLine = static_cast<std::uint8_t>(d.line);
        f.bytPosition = static_cast<std::uint8_t>(d.position);
        f.lngReferType = static_cast<std::int32_t>(d.referType);
        f.bytFieldSize = static_cast<std::uint8_t>(d.size);
        f.bytFieldMinSize = static_cast<std::uint8_t>(d.minSize);
        f.blnMaintain = d.maintain;
    }
}

void CAskPrice::InitDefaultColumns() {
    Columns.assign(kColumnCount, ColumnInfo{});
    for (const ColumnDefault& d : kColumnDefaults) {
        ColumnInfo& c = Columns[static_cast<std::size_t>(d.col)];
        c.lngKind = static_cast<std::int32_t>(d.kind);
        c.bytIDCol = static_cast<std::uint8_t>(d.idCol);
        c.lngReferType = static_cast<std::int32_t>(d.referType);
        c.lngWidth = static_cast<std::int32_t>(d.width);
        c.blnMaintain = d.maintain;
        c.blnReadOnly = d.readOnly;
        c.blnVisible = true;
    }
}

}  // namespace qv
