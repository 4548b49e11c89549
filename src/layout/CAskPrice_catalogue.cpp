// The default catalogue of header/footer fields and grid columns, before any template.
#include "window/BillControls.h"
#include "window/CAskPrice.h"

namespace qv {

namespace {

// One row of a field's default settings, copied member by member into FieldInfo by
// InitDefaultFields. line and position give its field line and order in the line. minSize is later
// multiplied by ten times the form's font size to give the narrowest width in twips.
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

// One visible column's defaults. col is the grid column this entry fills and must be below
// kColumnCount. idCol is the column stored as the companion id column (bytIDCol), 0 where there is
// none.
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
    {gridcol::kItem, kind::kReference, gridcol::kItemId, 33, 400, true, false},
    {gridcol::kCustom0, kind::kReference, gridcol::kCustomId0, 20, 400, true, false},
    {gridcol::kCustom0 + 1, kind::kReference, gridcol::kCustomId0 + 1, 12, 400, true, false},
    {gridcol::kCustom0 + 2, kind::kReference, gridcol::kCustomId0 + 2, 13, 400, true, false},
    {gridcol::kCustom0 + 3, kind::kReference, gridcol::kCustomId0 + 3, 14, 400, true, false},
    {gridcol::kCustom0 + 4, kind::kReference, gridcol::kCustomId0 + 4, 15, 400, true, false},
    {gridcol::kCustom0 + 5, kind::kReference, gridcol::kCustomId0 + 5, 16, 400, true, false},
    {gridcol::kClientCode, kind::kText, 0, 0, 400, false, true},
    {gridcol::kClientName, kind::kText, 0, 0, 400, false, true},
    {gridcol::kPosition, kind::kReference, gridcol::kPositionId, 10, 400, true, false},
    {gridcol::kUnit, kind::kReference, gridcol::kUnitId, 28, 400, true, false},
    {gridcol::kQuantityLow, kind::kNumber, 0, 0, 400, false, false},
    {gridcol::kQuantityHigh, kind::kNumber, 0, 0, 400, false, false},
    {gridcol::kPriceTax, kind::kNumber, 0, 0, 400, false, false},
    {gridcol::kTax, kind::kReference, gridcol::kTaxId, 29, 400, true, false},
    {gridcol::kPrice, kind::kNumber, 0, 0, 400, false, false},
    {gridcol::kDiscount, kind::kNumber, 0, 0, 400, false, false},
    {gridcol::kPromiseDate, kind::kDate, 0, 0, 400, false, false},
    {gridcol::kJob, kind::kReference, gridcol::kJobId, 9, 400, true, false},
    {gridcol::kReserve1, kind::kText, 0, 0, 420, false, false},
    {gridcol::kReserve2, kind::kText, 0, 0, 420, false, false},
    {gridcol::kNumber1, kind::kNumber, 0, 0, 420, false, false},
    {gridcol::kNumber2, kind::kNumber, 0, 0, 420, false, false},
    {gridcol::kDateReserve, kind::kDate, 0, 0, 400, false, false},
    {gridcol::kClientSign, kind::kText, 0, 0, 100, false, false},
};

}  // namespace

void CAskPrice::InitDefaultFields() {
    // Fields is reset to kFieldCount blank entries first, so anything set earlier is dropped.
    // Visibility and read-only state stay at FieldInfo's defaults here.
    Fields.assign(kFieldCount, FieldInfo{});
    for (int i = 0; i < kFieldCount; ++i) {
        const FieldDefault& d = kFieldDefaults[i];
        FieldInfo& f = Fields[static_cast<std::size_t>(i)];
        f.strCaption = d.caption;
        f.lngKind = static_cast<std::int32_t>(d.kind);
        // Every value in the table fits the narrow member types these casts convert to.
        f.bytLine = static_cast<std::uint8_t>(d.line);
        f.bytPosition = static_cast<std::uint8_t>(d.position);
        f.lngReferType = static_cast<std::int32_t>(d.referType);
        f.bytFieldSize = static_cast<std::uint8_t>(d.size);
        f.bytFieldMinSize = static_cast<std::uint8_t>(d.minSize);
        f.blnMaintain = d.maintain;
    }
}

void CAskPrice::InitDefaultColumns() {
    // Columns is reset to kColumnCount blank entries. Only columns named in kColumnDefaults are
    // filled; a column named twice keeps its later entry.
    Columns.assign(kColumnCount, ColumnInfo{});
    for (const ColumnDefault& d : kColumnDefaults) {
        ColumnInfo& c = Columns[static_cast<std::size_t>(d.col)];
        c.lngKind = static_cast<std::int32_t>(d.kind);
        c.bytIDCol = static_cast<std::uint8_t>(d.idCol);
        c.lngReferType = static_cast<std::int32_t>(d.referType);
        c.lngWidth = static_cast<std::int32_t>(d.width);
        c.blnMaintain = d.maintain;
        c.blnReadOnly = d.readOnly;
        // Captions are not set here; only the listed columns are made visible.
        c.blnVisible = true;
    }
}

}  // namespace qv
