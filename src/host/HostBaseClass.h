/*
 * Holds the host's base object. It returns the tools it was given and the wait window it owns, and
 * passes through whichever service pointers were supplied. It stores the unload-cancel flag and
 * every reported failure so the host can read them back afterwards.
 */
#pragma once
// The host's base object: tools, wait window, the way to the other services, and the log of
// failed saves.
#include <string>
#include <vector>

#include "host/HostBaseTools.h"
#include "host/HostWaitWindow.h"
#include "shell/HostServices.h"

namespace qv::host {

struct HostErrorReport {
    long lngErrNumber = 0;
    std::string strDescription;
};

class HostBaseClass : public shell::clsBaseClass {
  public:
    // Any service left unset is returned as nullptr by its getter.
    struct Services {
        shell::clsAccountBase* accountBase = nullptr;
        shell::clsSys* sys = nullptr;
        shell::clsEniv* eniv = nullptr;
        shell::HostMainForm* mainForm = nullptr;
    };

    HostBaseClass(HostBaseTools& tools, Services services) : tools_(tools), services_(services) {}

    shell::clsBaseTools& BaseTools() override { return tools_; }
    shell::clsWaitWindow& WaitWindow() override { return wait_; }
    shell::clsAccountBase* GetclsAccountBase() override { return services_.accountBase; }
    shell::clsSys* GetclsSys() override { return services_.sys; }
    shell::clsEniv* GetclsEniv() override { return services_.eniv; }
    shell::HostMainForm* GetMainForm() override { return services_.mainForm; }

    // The flag is only stored here; CancelUnload is how the host reads it back.
    void SetCancelUnload(bool blnCancel) override { cancelUnload_ = blnCancel; }
    void ReportError(long lngErrNumber, const std::string& strDescription = "",
                     long lngReserved = 0) override;

    bool CancelUnload() const { return cancelUnload_; }
    const std::vector<HostErrorReport>& Errors() const { return errors_; }
    HostWaitWindow& Wait() { return wait_; }

  private:
    HostBaseTools& tools_;
    Services services_;
    HostWaitWindow wait_;
    bool cancelUnload_ = false;
    // Kept in report order; nothing here ever removes an entry.
    std::vector<HostErrorReport> errors_;
};

}  // namespace qv::host
