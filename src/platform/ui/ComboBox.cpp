/*
 * Keeps the combo's item list, its chosen index and its text in step. SetListIndex and Clear write
 * the text with choosing_ raised, so that TextChanged leaves the index alone; any other text
 * change makes TextChanged pick the index again by matching the text against the items. AddItem
 * and RemoveItem shift listIndex_ so that it keeps pointing at the same item. Keys that open,
 * close or step through the list are handled here, and every other key goes on to the text editor.
 */
#include "platform/ui/ComboBox.h"

#include "platform/ui/Keys.h"
#include "platform/ui/UiError.h"

namespace qv::ui {

// Valid indexes are 0..ListCount()-1, so on an empty list every index throws.
void ComboBox::CheckIndex(int index) const {
    if (index < 0 || index >= ListCount())
        throw UiError(uierr::kSubscript, DisplayName() + ": no item " + std::to_string(index));
}

void ComboBox::AddItem(const std::string& item, int index) {
    // Any negative index appends, and the chosen index cannot move because the new item comes
    // last.
    if (index < 0) {
        items_.push_back(Item{item, 0});
        return;
    }
    // An index equal to ListCount() is allowed and appends, the same as -1.
    if (index > ListCount()) throw UiError(uierr::kSubscript, DisplayName() + ": bad item index");
    items_.insert(items_.begin() + index, Item{item, 0});
    // Inserting at or before the chosen item pushes it one down: with listIndex_ 2, inserting at 1
    // or at 2 makes it 3.
    if (listIndex_ >= index) ++listIndex_;
}

void ComboBox::RemoveItem(int index) {
    CheckIndex(index);
    items_.erase(items_.begin() + index);
    // Removing the chosen item leaves nothing chosen, with the text kept and no OnClick; removing
    // an item above it moves it up by one.
    if (listIndex_ == index)
        listIndex_ = -1;
    else if (listIndex_ > index)
        --listIndex_;
}

void ComboBox::Clear() {
    items_.clear();
    listIndex_ = -1;
    // choosing_ keeps TextChanged from searching the emptied list while the text is blanked.
    choosing_ = true;
    SetText("");
    choosing_ = false;
}

const std::string& ComboBox::List(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].text;
}

long ComboBox::ItemData(int index) const {
    CheckIndex(index);
    return items_[static_cast<std::size_t>(index)].data;
}

void ComboBox::SetItemData(int index, long data) {
    CheckIndex(index);
    items_[static_cast<std::size_t>(index)].data = data;
}

void ComboBox::SetListIndex(int index) {
    // -1 is always accepted, and any other index is checked before anything changes.
    if (index != -1) CheckIndex(index);
    // Choosing the current index again neither rewrites the text nor raises OnClick.
    if (index == listIndex_) return;
    listIndex_ = index;
    // Without choosing_, TextChanged would pick the first item with this text, which is another
    // item when two items share a text.
    choosing_ = true;
    SetText(index < 0 ? std::string() : items_[static_cast<std::size_t>(index)].text);
    choosing_ = false;
    // OnClick is raised only after the index and the text both show the new choice.
    Fire(OnClick);
}

void ComboBox::SetListShown(bool v) {
    if (v == listShown_) return;
    listShown_ = v;
    // Only opening the list raises OnDropDown; closing raises nothing.
    if (v) Fire(OnDropDown);
}

void ComboBox::ChooseItem(int index) {
    SetListIndex(index);
    // The list closes even when the picked item was already chosen.
    SetListShown(false);
}

void ComboBox::TextChanged(bool) {
    if (choosing_) return;
    // A typed text that is an item selects it; any other text selects none.
    listIndex_ = -1;
    // The comparison is exact and case-sensitive, and the first matching item wins among
    // duplicates.
    for (int i = 0; i < ListCount(); ++i) {
        if (items_[static_cast<std::size_t>(i)].text == Text()) {
            listIndex_ = i;
            break;
        }
    }
}

void ComboBox::DefaultKeyDown(int keyCode, int shift) {
    // F4, Alt+Down and Alt+Up each toggle the list.
    if (keyCode == keys::kF4 || (keyCode == keys::kDown && (shift & kAltMask)) ||
        (keyCode == keys::kUp && (shift & kAltMask))) {
        SetListShown(!listShown_);
        return;
    }
    // Escape and Enter are taken here only while the list is open; otherwise they reach the text
    // editor.
    if ((keyCode == keys::kEscape || keyCode == keys::kReturn) && listShown_) {
        SetListShown(false);
        return;
    }
    // Plain Down from -1 chooses item 0 and stops at the last item; plain Up does nothing at index
    // 0 or -1.
    if (keyCode == keys::kDown && shift == 0) {
        if (listIndex_ + 1 < ListCount()) SetListIndex(listIndex_ + 1);
        return;
    }
    if (keyCode == keys::kUp && shift == 0) {
        if (listIndex_ > 0) SetListIndex(listIndex_ - 1);
        return;
    }
    TextEditBase::DefaultKeyDown(keyCode, shift);
}

}  // namespace qv::ui
