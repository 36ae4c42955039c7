#include "external/LoaderDownload.h"

#include "base/FrontEnd.h"
#include "base/Status.h"
#include "base/Text.h"

#include <fmt/format.h>

#include <mutex>
#include <string_view>

namespace parlix {
namespace {

// Passes the loader's lines on and keeps what it says it would remove.
class RemovalLines : public ToolListener {
  public:
    explicit RemovalLines(ToolListener& next) : next_(next) {}

    void OnLine(std::string line, std::uint32_t userValue) override {
        static constexpr std::string_view kPrefix = "Would remove ";
        if (line.starts_with(kPrefix)) {
            std::lock_guard lock(mutex_);
            removals_.push_back(line.substr(kPrefix.size()));
        }
        next_.OnLine(std::move(line), userValue);
    }
    void OnFinished(std::uint32_t code, std::uint32_t userValue) override {
        next_.OnFinished(code, userValue);
    }
    std::vector<std::string> Removals() const {
        std::lock_guard lock(mutex_);
        return removals_;
    }

  private:
    ToolListener& next_;
    mutable std::mutex mutex_;
    std::vector<std::string> removals_;
};

}  // namespace

std::string LoaderCommandLine(const std::string& programFolder, const std::string& port,
                              const std::string& file, bool slow) {
    std::string command =
        fmt::format("\"{}/{}\" -p {} -c \"{}\"", programFolder, kLoaderProgram, port, file);
    if (slow) command += " -nofast";
    return command;
}

std::string DownloadHeader(bool firmware, const std::string& port) {
    return firmware ? TrFormat(PX_TR("Firmware", "Downloading firmware to \"%s\"..."), port)
                    : TrFormat(PX_TR("Firmware", "Downloading custom data to \"%s\"..."), port);
}

std::string ConnectionText() {
    return Tr(PX_TR("Firmware", "Connection..."));
}

std::string DownloadSuccessText(bool firmware) {
    return firmware ? Tr(PX_TR("Firmware", "Firmware downloaded successfully."))
                    : Tr(PX_TR("Firmware", "Custom data downloaded successfully."));
}

std::string DownloadFailureMessage(std::error_code outcome) {
    const auto code = static_cast<std::uint32_t>(outcome.value());
    if (code == kToolCancelled) return {};
    std::string text = Tr(
        PX_TR("Firmware", "Download failed, see status text on the top for a possible reason.\n"));
    if ((code & kToolEnded) == 0) {
        text += Tr(PX_TR("Firmware", "\nThe following system error occurred:\n"));
        text += outcome.message();
    }
    if (code == (kToolEnded | kLoaderBadFile))
        text += Tr(PX_TR(
            "Firmware", "\nThe file is not a valid image: build it again or choose another file."));
    else
        text += Tr(PX_TR("Firmware", "\nYou may check connection and settings and try again."));
    return text;
}

std::string RemovalQuestion(const std::vector<std::string>& removals) {
    std::string list;
    for (const std::string& removal : removals) list += "\n- " + removal;
    return TrFormat(PX_TR("Firmware",
                          "The custom data to download leaves out what the module "
                          "holds now. Downloading it removes from the module:\n%s\n\n"
                          "Do you want to download it anyway?"),
                    list);
}

ToolOutcome DownloadWithLoader(const LoaderDownload& download, DownloadView& view,
                               ToolListener& listener, FrontEnd& frontEnd, ToolCancel& cancel) {
    view.ShowDownloadHeader(DownloadHeader(download.firmware, download.port));
    view.ShowDownloadStatus(ConnectionText());
    view.LoaderStarting();
    const std::string command =
        LoaderCommandLine(download.programFolder, download.port, download.file, download.slow);
    RemovalLines lines(listener);
    ToolOutcome outcome = RunTool(command, download.programFolder, lines, frontEnd, cancel);
    view.LoaderEnded();
    const auto removals = lines.Removals();
    if (!download.firmware && outcome.started && !removals.empty() &&
        static_cast<std::uint32_t>(outcome.code.value()) == (kToolEnded | kLoaderWouldRemove)) {
        // The loader left the module as it was; removing needs the user's word.
        if (frontEnd.MessageBox(
                RemovalQuestion(removals), Tr(PX_TR("Controller", "Confirmation")),
                (Buttons::YesNo | BoxIcon::Question).WithDefault(DefaultButton::Second)) !=
            BoxAnswer::Yes)
            return {true, std::error_code(static_cast<int>(kToolCancelled), status_category())};
        view.ShowDownloadStatus(ConnectionText());
        view.LoaderStarting();
        outcome = RunTool(command + kLoaderRemoveOption, download.programFolder, listener, frontEnd,
                          cancel);
        view.LoaderEnded();
    }
    if (outcome.Succeeded()) view.ShowDownloadStatus(DownloadSuccessText(download.firmware));
    return outcome;
}

void ReportDownloadFailure(const ToolOutcome& outcome, FrontEnd& frontEnd) {
    const std::string message = DownloadFailureMessage(outcome.code);
    if (!message.empty())
        frontEnd.MessageBox(message, Tr(PX_TR("Controller", "Error")),
                            Buttons::Ok | BoxIcon::Error);
}

}  // namespace parlix
