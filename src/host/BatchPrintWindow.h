#pragma once
// The host's batch printing of quotation bills: the window lists the bills of the current
// accounting period in the operator's organization that the operator may see, ticked where
// they are marked to be printed; the operator chooses bills and confirms. Each chosen bill is
// checked as a single print checks it (a printed bill needs right 1325, an unapproved one
// right 1322); a refused bill is skipped and named in the result, the others are printed into
// one PDF, each from a new page, and marked printed. Choosing a printed bill in the list is
// the confirmation a single print asks for.
#include <deque>
#include <string>
#include <vector>

#include "host/BillPrinter.h"

namespace qv::host {

struct BatchPrintRow {
    long lngBillID = 0;
    std::string strDate;
    std::string strNumber;
    std::string strPartner;
    std::string strMaker;
    std::string strStatus;
    bool blnPrinted = false;
    bool blnVoid = false;
    bool blnTicked = false;  // marked "待打印"
};

// What the operator does in the window: confirm with the bills chosen, or close it.
struct BatchChoice {
    bool blnConfirmed = false;
    std::vector<long> lngBillIDs;
};

struct BatchSkip {
    long lngBillID = 0;
    std::string strNumber;  // "" for a bill the list does not hold
    std::string strReason;
};

struct BatchPrintResult {
    bool blnShown = false;
    bool blnConfirmed = false;
    bool blnPreview = false;
    std::vector<BatchPrintRow> rows;  // the list as shown
    std::vector<long> printed;        // bills in the file, in list order
    std::vector<BatchSkip> skipped;
    std::string strFile;     // "" when nothing was written
    std::string strMessage;  // a failure; "" otherwise

    // The window's result as the operator reads it, one line.
    std::string Text() const;
};

// Answers for the window when nobody sits in front of it, taken in order; without one the
// window is closed without printing.
class BatchChoiceQueue {
  public:
    void Push(BatchChoice choice) { queue_.push_back(std::move(choice)); }
    std::size_t Pending() const { return queue_.size(); }
    BatchChoice Next();

  private:
    std::deque<BatchChoice> queue_;
};

class BatchPrintWindow {
  public:
    BatchPrintWindow(PrintServices services, PrintTarget target)
        : s_(services), target_(std::move(target)) {}

    // The period's bills the operator may see, by date and number.
    std::vector<BatchPrintRow> ListBills();
    // Shows the list, takes the choice and prints; blnPreview marks nothing printed.
    BatchPrintResult Run(const BatchChoice& choice, bool blnPreview);

  private:
    PrintServices s_;
    PrintTarget target_;
};

}  // namespace qv::host
