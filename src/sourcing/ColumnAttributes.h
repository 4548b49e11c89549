#pragma once
// What a list grid keeps about each column in the column's data word: bits 0-3 the editable
// flag (0 read-only, 1 editable), bits 4-7 the type (0 text, 1 number; 0-15 stored), bits
// 8-11 the sortable flag, bits 12-15 the editor kind. A fresh column (0) is read-only text,
// not sortable, without an editor.
#include <string_view>

namespace qv::sourcing {

// Editor kinds of a column.
namespace editor {
inline constexpr int kNone = 0;
inline constexpr int kTextBox = 1;
inline constexpr int kNumber = 2;
inline constexpr int kReference = 3;
inline constexpr int kDate = 4;
inline constexpr int kTextEditor = 5;
inline constexpr int kDropDown = 6;
inline constexpr int kCount = 7;  // kinds 1 .. 6
}  // namespace editor

namespace colattr {

inline constexpr long kEditableShift = 0;
inline constexpr long kTypeShift = 4;
inline constexpr long kSortShift = 8;
inline constexpr long kEditorShift = 12;
inline constexpr long kNibble = 0xF;

inline int Nibble(long word, long shift) {
    return static_cast<int>((word >> shift) & kNibble);
}
inline long WithNibble(long word, long shift, int value) {
    return (word & ~(kNibble << shift)) | ((static_cast<long>(value) & kNibble) << shift);
}

inline bool Editable(long word) {
    return Nibble(word, kEditableShift) != 0;
}
inline long WithEditable(long word, bool editable) {
    return WithNibble(word, kEditableShift, editable ? 1 : 0);
}
inline int Type(long word) {
    return Nibble(word, kTypeShift);
}
inline long WithType(long word, int type) {
    return WithNibble(word, kTypeShift, type);
}
inline bool Sortable(long word) {
    return Nibble(word, kSortShift) != 0;
}
inline long WithSortable(long word, bool sortable) {
    return WithNibble(word, kSortShift, sortable ? 1 : 0);
}
inline int EditorKind(long word) {
    return Nibble(word, kEditorShift);
}
inline long WithEditorKind(long word, int kind) {
    return WithNibble(word, kEditorShift, kind);
}

}  // namespace colattr

// A layout field of one of these types holds numbers.
inline bool IsNumberType(std::string_view type) {
    return type == "INTEGER" || type == "LONG" || type == "DOUBLE" || type == "SINGLE";
}

}  // namespace qv::sourcing
