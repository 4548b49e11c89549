#pragma once
// The drop-down combo (`cmbInput`): items, text, list index, list shown. F4 or Alt+Down opens or
// closes the list; Up and Down choose the previous or next item; Enter or Escape closes the
// list. Choosing an item (by code or by the user) raises OnClick; style 2 (drop-down list)
// takes no typing.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/TextEditBase.h"

namespace qv::ui {

class ComboBox : public TextEditBase {
  public:
    ComboBox() : TextEditBase(ControlKind::ComboBox) {}
    std::unique_ptr<Control> Clone() const override { return std::make_unique<ComboBox>(*this); }

    int Style() const { return style_; }  // 0 drop-down combo, 2 drop-down list
    void SetStyle(int v) { style_ = v; }
    void AddItem(const std::string& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    int ListCount() const { return static_cast<int>(items_.size()); }
    const std::string& List(int index) const;
    long ItemData(int index) const;
    void SetItemData(int index, long data);
    int ListIndex() const { return listIndex_; }
    // Chooses an item (-1: none): the text follows; a new index raises OnClick.
    void SetListIndex(int index);
    bool ListShown() const { return listShown_; }
    void SetListShown(bool v);
    // The operator picks an item in the open list.
    void ChooseItem(int index);

    std::optional<double> ViewValue() const override { return listIndex_; }
    void DefaultKeyDown(int keyCode, int shift) override;

    std::function<void()> OnDropDown;

  protected:
    bool AcceptChar(char32_t) const override { return style_ != 2; }
    void TextChanged(bool byUser) override;

  private:
    struct Item {
        std::string text;
        long data = 0;
    };
    void CheckIndex(int index) const;

    std::vector<Item> items_;
    int style_ = 0;
    int listIndex_ = -1;
    bool listShown_ = false;
    bool choosing_ = false;
};

}  // namespace qv::ui
