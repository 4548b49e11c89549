// Showing a stored bill in the window: whether it still exists, whether the operator may
// see it, loading it, and what the operator may change on it.
#include "commands/FrmAskPrice.h"
#include "platform/text/TextConvert.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/CommandButton.h"
#include "platform/ui/FlexGrid.h"
#include "platform/ui/Label.h"
#include "platform/ui/PictureBox.h"
#include "shell/BillConstants.h"
#include "shell/IgnoreFailure.h"
#include "shell/OnExit.h"
#include "store/StoredBillText.h"

namespace qv {

namespace {

using qv::ui::CheckBox;
using qv::ui::CommandButton;
using qv::ui::Label;
using qv::ui::PictureBox;

constexpr int kParked = -32000;

db::Value Id(long id) {
    return db::Value{static_cast<std::int64_t>(id)};
}

}  // namespace

int FrmAskPrice::SayOnWindow(const std::string& strText, int intFlags,
                             const std::string& strTitle) {
    if (!ctx_.clsBaseClass) return 0;
    return ctx_.clsBaseClass->BaseTools().HostMsgBox(&form_, strText, intFlags, strTitle);
}

void FrmAskPrice::CloseWaitWindow() {
    if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().Unload();
}

void FrmAskPrice::ShowAOldBill(long lngActivityID) {
    EnsureLoaded();
    // A minimized window comes back first; its steps then go on past any that fails. On a
    // window that was not minimized a failing step ends the showing and closes the window.
    const bool resume = form_.GetWindowState() == qv::ui::WindowState::Minimized;
    if (resume) {
        shell::IgnoreFailure([&] {
            form_.SetWindowState(qv::ui::WindowState::Normal);
            form_.Activate();
        });
    }
    if (!shell::IgnoreFailure([&] { ShowStoredBill(lngActivityID, resume); })) {
        shell::IgnoreFailure([&] { CloseWaitWindow(); });
        if (form_.Loaded()) shell::IgnoreFailure([&] { form_.Unload(); });
    }
}

void FrmAskPrice::ShowStoredBill(long lngActivityID, bool blnResume) {
    const auto step = [blnResume](auto&& work) {
        if (blnResume)
            shell::IgnoreFailure(work);
        else
            work();
    };

    // 2. Something to show, and a window to show it in.
    if (lngActivityID < 1 || !controller_ || !ctx_.clsAccountBase || !ctx_.clsBusinessPub) return;
    if (form_.Array<Label>("lblField").Count() < 2) return;
    CAskPrice& c = *controller_;
    auto boxes = form_.Array<CheckBox>("chkPrint");
    auto memo = form_.Array<Label>("lblMemo");
    auto values = form_.Array<Label>("lblField");
    auto& noRight = form_.Get<PictureBox>("picNoRight");
    auto& noQuery = form_.Get<PictureBox>("PicHasNotQuery");
    const long op = ctx_.clsAccountBase->CurrentOperator().lngOperatorID;
    const auto maker = [&] { return text::TextToLng(memo(3).Tag()); };
    const auto status = [&] { return text::TextToLng(memo(4).Tag()); };
    const auto setMayEdit = [&](bool v) {
        blnMayEdit = v;
        c.SetmblnEdit(v);
    };

    // 3. The operator's rights.
    step([&] {
        TakeRightFlags();
        c.SetmblnEdit(blnMayEdit);
        c.blnQuantityTotal = true;
        if (!blnMayEdit) boxes(1).SetEnabled(false);
        c.SetcmdButtonEnabled(5, true);
    });

    // 4. Neither entering nor querying.
    if (!blnMayEdit && !blnMayQuery) {
        step([&] { CloseWaitWindow(); });
        step([&] { SayOnWindow("您没有“查询询价单”权限！", msgflag::kOkExclamation, "显示单据"); });
        step([&] { form_.Unload(); });
        return;
    }

    // 5. The bill shown so far may have to be saved first; a failing prompt keeps it.
    bool mayLeave = false;
    step([&] { mayLeave = AskSaveOnClose(); });
    if (!mayLeave) return;

    // 6. The bill still exists.
    bool exists = false;
    step([&] {
        exists = !ctx_.clsAccountBase->AccountConnection()
                      .Query("SELECT lngAskPriceID FROM AskPrice WHERE lngAskPriceID = $1",
                             {Id(lngActivityID)})
                      .Empty();
    });
    if (!exists) {
        step([&] {
            SayOnWindow("该张单据已不存在，请刷新数据后再操作！", msgflag::kOkStop, "显示单据");
        });
        return;
    }

    // 7.
    step([&] {
        if (ctx_.clsBaseClass) ctx_.clsBaseClass->WaitWindow().PleaseWait();
        c.lngNowID = lngActivityID;
        if (!mclsMainControl) RegisterWithHost();
        mblnNotCodeQueryRight = false;
        noQuery.SetVisible(false);
        c.SetcmdButtonEnabled(6, true);
    });

    bool mayView = true;
    step([&] {
        mayView = ctx_.clsBusinessPub->blnMayViewBill(kAskPriceReceiptType, lngActivityID);
    });
    if (!mayView) {
        // 8. Only the header of a bill whose content the operator may not see.
        step([&] { ShowBillHeaderOnly(lngActivityID); });
    } else {
        // 9.
        step([&] {
            if (auto* editor = c.CurrentEditor()) editor->Move(kParked, kParked);
            LoadBill(c.lngNowID);
        });

        // 10. Another maker's bill needs the right to query other makers' bills.
        bool othersAllowed = true;
        step([&] {
            othersAllowed =
                maker() == op || (ctx_.clsRight && ctx_.clsRight->blnHasRight(right::kQueryOthers));
        });
        if (!othersAllowed) {
            step([&] { CloseWaitWindow(); });
            step([&] { form_.Hide(); });
            step([&] {
                SayOnWindow("您没有“查询询价”权限！", msgflag::kOkExclamation, "查询单据");
            });
            step([&] { c.lngNowID = 0; });
            step([&] { form_.Unload(); });
            return;
        }

        // 11. A bill without its first line was deleted meanwhile.
        bool deleted = false;
        step([&] {
            if (noRight.Visible()) return;
            const auto& grid = form_.Get<qv::ui::FlexGrid>("grdCol");
            const std::string lineId = grid.Rows() > 1 ? text::Trim(grid.TextMatrix(1, 0)) : "";
            deleted = lineId.empty() || text::TextToLng(lineId) == 0;
        });
        if (deleted) {
            step([&] { form_.Hide(); });
            step([&] { SayOnWindow("此单据已被删除！", msgflag::kOkExclamation, "显示单据"); });
            step([&] { CloseWaitWindow(); });
            step([&] { form_.Unload(); });
            return;
        }

        // 12. Only the maker may edit, with the right to enter bills in this organization.
        const bool own = maker() == op;
        bool approvalEnabled = false;
        step([&] {
            setMayEdit(own && blnMayEdit);
            const bool voided = boxes(1).Value() != 0;
            if (boxes(1).Visible()) boxes(1).SetEnabled(blnMayEdit && status() != 2 && !voided);
            if (!own) {
                boxes(0).SetEnabled(false);
                boxes(1).SetEnabled(false);
            }
            approvalEnabled = blnMayEdit && !voided;
            c.SetcmdButtonEnabled(7, approvalEnabled);
        });

        // 13.
        step([&] {
            strNewReceiptNO = values(2).Caption();
            blnNumberProposed = false;
            NewReceiptDate = values(3).Caption();
            c.WriteTotal();
            c.blnIsChanged = false;
        });

        // 14. Void bills and bills dated in a closed period stay as they are.
        step([&] {
            if (boxes(1).Value() != 0) {
                setMayEdit(false);
                return;
            }
            const long module = ctx_.clsBusinessPub->lngModuleOfReceipt(kAskPriceReceiptType);
            if (c.PeriodClosed(values(3).Caption(), module) != 0) setMayEdit(false);
            // The void stamp is drawn right of the title: that area is painted afresh.
            const auto& title = form_.Get<Label>("lblCaption");
            form_.Invalidate(qv::ui::Rect{title.Left() + title.Width(), 0, form_.ScaleWidth(),
                                          form_.ScaleHeight()});
            if (!own) setMayEdit(false);
        });

        // 15. Status, remark and the buttons that follow them.
        step([&] {
            form_.SetEnabled(true);
            form_.Array<Label>("lblNote")(1).SetCaption("");
            CloseWaitWindow();
            IdToOther(c.lngNowID);
            // The status shows its text; the approval button takes the status's caption and
            // keeps the state this bill's rights gave it.
            ShowConfirmState(static_cast<int>(status()));
            c.SetcmdButtonEnabled(7, approvalEnabled);
            form_.Get<CommandButton>("cmdConfirmInfo").SetEnabled(own && c.EditAllowed());
        });
        step([&] {
            if (!noRight.Visible()) return;
            // Nothing on the bill may be changed while its content is hidden; moving to
            // other bills (buttons 0 to 4) stays possible.
            form_.Get<CommandButton>("cmdConfirmInfo").SetEnabled(false);
            for (CommandButton* b : form_.Array<CommandButton>("cmdButton").Elements())
                b->SetEnabled(b->Index() <= 4);
            for (CheckBox* b : boxes.Elements()) b->SetEnabled(false);
            setMayEdit(false);
        });
        step([&] {
            if (c.blnIsPrinted() && !c.blnModifyPrintedBill()) {
                boxes(1).SetEnabled(false);
                setMayEdit(false);
                c.SetcmdButtonEnabled(6, false);
            }
        });
        // Placing the cursor on the first visible field comes with keyboard navigation.
    }

    // 16. Final steps, also after a header-only bill.
    step([&] { UpdateMainEditMenu(); });
    step([&] {
        c.blnIsChanged = false;
        c.IsStartPeriod = false;
    });
    step([&] {
        if (!form_.Visible())
            form_.Show(false, ctx_.frameForm ? ctx_.frameForm->FrameForm() : nullptr);
        form_.Activate();
    });
    step([&] {
        if (mblnNotCodeQueryRight) noQuery.SetVisible(true);
    });
}

void FrmAskPrice::ShowBillHeaderOnly(long lngID) {
    if (!controller_ || !ctx_.clsAccountBase) return;
    CAskPrice& c = *controller_;
    auto& grid = form_.Get<qv::ui::FlexGrid>("grdCol");
    auto head = form_.Array<Label>("lblHead");
    auto values = form_.Array<Label>("lblField");
    auto memo = form_.Array<Label>("lblMemo");

    // 1. Grid drawing off until the header is in, whatever happens.
    grid.SetRedraw(false);
    shell::OnExit redrawOn([&grid] { grid.SetRedraw(true); });
    mblnNotCodeQueryRight = false;

    // 2.
    const db::ResultSet rs = ctx_.clsAccountBase->AccountConnection().Query(
        "SELECT strReceiptNo, lngReceiptNo, strDate, lngTemplateID, bytStatus, lngOperatorID\n"
        "FROM AskPrice WHERE lngAskPriceID = $1",
        {Id(lngID)});

    // 3.
    if (!rs.Empty()) {
        ClearBillWindow();
        values(2).SetCaption(text::Trim(rs.GetText("strReceiptNo", "") +
                                        store::BillNumberText("", rs.GetLong("lngReceiptNo"))));
        values(3).SetCaption(text::Trim(rs.GetText("strDate", "")));
        const long templateId = static_cast<long>(rs.GetLong("lngTemplateID"));
        head(4).SetTag(std::to_string(templateId));
        auto& approval = form_.Array<CommandButton>("cmdButton")(7);
        if (rs.GetLong("bytStatus") != 0) {
            approval.SetCaption("取消申请");
            memo(4).SetCaption("已审批");
        } else {
            approval.SetCaption("申请审批(&S)");
            memo(4).SetCaption("未审批");
        }
        memo(3).SetTag(std::to_string(rs.GetLong("lngOperatorID")));
        // The previous bill's header ids must not show on this one.
        for (int i = 0; i < kFieldCount; ++i) c.setFieldID(i, 0);
        c.ctrID2Name();
        for (int b : {4, 5, 7, 8}) c.SetcmdButtonEnabled(b, false);
        c.lngNowID = lngID;
        head(2).SetTag(std::to_string(kAskPriceReceiptType));
        memo(4).SetTag("0");
        if (ctx_.clsBusinessPub) {
            std::string code, name;
            if (ctx_.clsBusinessPub->GetCodeName(lookup::kTemplate, templateId, code, name))
                head(5).SetCaption(name);
        }
        c.blnMayDelete = false;
        blnMayEdit = false;
        c.SetmblnEdit(false);
        mblnNotCodeQueryRight = true;
        form_.InvalidateAll();
        grid.SetRedraw(true);
        c.blnRefresh = true;
    }

    // 4.
    c.blnQuantityTotal = false;
}

}  // namespace qv
