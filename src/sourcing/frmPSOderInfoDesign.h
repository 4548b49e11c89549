#pragma once
// The execution-status window's controls at design time: names, indexes, kinds, captions and
// design sizes. The window lays them out itself when it is sized.
namespace qv::ui {
class Form;
}

namespace qv::sourcing {

// Design size of the window (twips).
inline constexpr int kStatusDesignWidth = 8880;
inline constexpr int kStatusDesignHeight = 4695;
// Host pictures: the close and open buttons, and the window's icon.
inline constexpr long kCloseButtonPicture = 1022;
inline constexpr long kOpenButtonPicture = 1010;
inline constexpr long kStatusWindowIcon = 139;

// The header's caption and value pairs Label1(k) / lblField(k): the line of the frame each
// lies on (0 单位, 1 单据号, 2 付款条件, 3 日期, 4 币种, 5 科室, 6 业务员).
inline constexpr int kHeaderPairs = 7;
inline constexpr int kHeaderPairLine[kHeaderPairs] = {0, 0, 1, 1, 1, 2, 2};

// Adds every design-time control of the execution-status window to an empty form.
void DesignOrderStatusWindow(qv::ui::Form& form);

}  // namespace qv::sourcing
