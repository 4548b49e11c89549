#pragma once
// The main-control object that the host hands to a registered child window
// (mclsMainControl): the notification codes the host has posted and not yet had
// acknowledged, and the host's menu and toolbar commands as events.
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace qv::ui {
class Form;
}

namespace qv::shell {

// Pending notification codes, in the order posted, keyed by the code's decimal text.
class NoticeCollection {
  public:
    // Posts a code; a code already pending stays where it is.
    void Add(long lngCode);
    // Acknowledges the code under its key; false when no such code is pending.
    bool Remove(const std::string& strKey);
    bool Contains(const std::string& strKey) const;
    std::size_t Count() const { return codes_.size(); }
    // The pending codes, oldest first (a copy: acting on one may remove others).
    std::vector<long> Codes() const { return codes_; }
    void Clear() { codes_.clear(); }

  private:
    std::vector<long> codes_;
};

class clsMainControl {
  public:
    explicit clsMainControl(qv::ui::Form* form) : form_(form) {}

    // The window this object was handed to.
    qv::ui::Form* Form() const { return form_; }

    NoticeCollection& Messages() { return messages_; }
    const NoticeCollection& Messages() const { return messages_; }

    // Events: the host's commands for this window. Unset events are ignored.
    std::function<void()> EditNew;
    std::function<void()> EditDel;
    std::function<void()> EditFilter;
    std::function<void()> EditSearch;
    std::function<void()> EditShowList;
    std::function<void()> EditShowAll;
    std::function<void()> EditInActive;
    std::function<void()> EditInsLine;
    std::function<void()> EditDelLine;
    std::function<void(int intIndex)> ListEditMenu;
    std::function<void(int intIndex)> ListActivityMenu;
    std::function<void()> FilePrint;
    std::function<void()> FilePrintReceipt;
    std::function<void()> ReceiptList;
    std::function<void()> ReceiptPosition;
    std::function<void()> ChildActive;

    // Raises an event by its name (as an operator script names it); the menu events take
    // the item's index. False when the name is unknown or nobody listens.
    bool RaiseEvent(const std::string& strName, int intIndex = 0);
    // Names RaiseEvent understands.
    static const std::vector<std::string>& EventNames();

  private:
    qv::ui::Form* form_;
    NoticeCollection messages_;
};

}  // namespace qv::shell
