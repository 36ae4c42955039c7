#include "base/Status.h"
#include "external/LoaderDownload.h"
#include "support/ReadFile.h"
#include "support/RecordingFrontEnd.h"
#include "support/TempDir.h"

#include <gmock/gmock.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <sstream>
#include <string>

namespace parlix {
namespace {

TEST(LoaderDownloadTest, CommandLineQuotesFolderAndFileAndAddsNofast) {
    EXPECT_EQ(LoaderCommandLine("/opt/parlix desk", "sim:module", "/home/u/my fw.PLXFW", false),
              R"("/opt/parlix desk/kanloader" -p sim:module -c "/home/u/my fw.PLXFW")");
    EXPECT_EQ(LoaderCommandLine("/p", "ttyUSB0", "/d/a.hex", true),
              R"("/p/kanloader" -p ttyUSB0 -c "/d/a.hex" -nofast)");
}

TEST(LoaderDownloadTest, HeaderAndStatusTexts) {
    EXPECT_EQ(DownloadHeader(true, "ttyUSB0"), "Downloading firmware to \"ttyUSB0\"...");
    EXPECT_EQ(DownloadHeader(false, "ttyUSB0"), "Downloading custom data to \"ttyUSB0\"...");
    EXPECT_EQ(ConnectionText(), "Connection...");
    EXPECT_EQ(DownloadSuccessText(true), "Firmware downloaded successfully.");
    EXPECT_EQ(DownloadSuccessText(false), "Custom data downloaded successfully.");
}

std::error_code Outcome(std::uint32_t value) {
    return {static_cast<int>(value), status_category()};
}

const std::string kFailed = "Download failed, see status text on the top for a possible reason.\n";
const std::string kAdvice = "\nYou may check connection and settings and try again.";

struct OutcomeCase {
    const char* name;
    bool ran;
    std::error_code outcome;
    bool succeeded;
    std::string message;
};

class LoaderOutcomeTest : public testing::TestWithParam<OutcomeCase> {};

TEST_P(LoaderOutcomeTest, SuccessAndFailureMessage) {
    const OutcomeCase& c = GetParam();
    EXPECT_EQ((ToolOutcome{c.ran, c.outcome}.Succeeded()), c.succeeded);
    if (!c.succeeded) {
        EXPECT_EQ(DownloadFailureMessage(c.outcome), c.message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderOutcomeTest,
    testing::Values(
        OutcomeCase{"ExitZero", true, Outcome(0x80000000u), true, ""},
        OutcomeCase{"ExitOneHasNoSystemText", true, Outcome(0x80000001u), false, kFailed + kAdvice},
        OutcomeCase{"ExitTwoBlamesTheFile", true, Outcome(0x80000002u), false,
                    kFailed + "\nThe file is not a valid image: build it again or choose another "
                              "file."},
        OutcomeCase{"CancelledShowsNothing", true, Outcome(1223), false, ""},
        OutcomeCase{
            "WaitFailedHasTheSystemText", true, Outcome(87), false,
            kFailed + "\nThe following system error occurred:\n" + Outcome(87).message() + kAdvice},
        OutcomeCase{"MissingLoaderHasTheSystemText", false, ErrnoCode(ENOENT), false,
                    kFailed + "\nThe following system error occurred:\nNo such file or directory" +
                        kAdvice}),
    [](const auto& p) { return std::string(p.param.name); });

// A loader that finds the module holding a sound table the image lacks: it
// stops with 7 unless told to remove it, and logs every command line.
class RemovalQuestionTest : public testing::Test {
  protected:
    struct View : DownloadView {
        void ShowDownloadHeader(const std::string&) override {}
        void ShowDownloadStatus(const std::string& text) override { statuses.push_back(text); }
        void LoaderEnded() override {}
        std::vector<std::string> statuses;
    };
    struct Lines : ToolListener {
        void OnLine(std::string line, std::uint32_t) override {
            std::lock_guard lock(mutex);
            lines.push_back(std::move(line));
        }
        void OnFinished(std::uint32_t, std::uint32_t) override {}
        std::mutex mutex;
        std::vector<std::string> lines;
    };

    void InstallLoader(const std::string& stopLines) {
        const std::string path = dir.File("kanloader");
        std::ofstream(path) << "#!/bin/sh\necho \"$*\" >> '" << dir.File("runs") << "'\n"
                            << "case \"$*\" in *-remove*) echo Removing; exit 0;; esac\n"
                            << stopLines << "exit 7\n";
        std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    }
    ToolOutcome Download(bool firmware) {
        const LoaderDownload download{dir.Path().string(), "sim:module", "/d/demo.hex", firmware,
                                      false};
        return DownloadWithLoader(download, view, lines, front, cancel);
    }
    std::vector<std::string> Runs() {
        std::vector<std::string> runs;
        std::istringstream in(test::ReadFileBytes(dir.File("runs")));
        for (std::string line; std::getline(in, line);) runs.push_back(line);
        return runs;
    }

    test::TempDir dir;
    test::RecordingFrontEnd front;
    View view;
    Lines lines;
    ToolCancel cancel;
};

const std::string kRemovalLines =
    "echo 'Would remove the sound table DEMO_SOUNDS (4 sounds)'\n"
    "echo 'Would remove grammar 5 (command, 3 words: GO, ...)'\n";
const std::string kArgs = "-p sim:module -c /d/demo.hex";

TEST_F(RemovalQuestionTest, YesDownloadsAgainRemovingWhatTheLoaderListed) {
    InstallLoader(kRemovalLines);
    front.Answer({BoxAnswer::Yes});
    const ToolOutcome outcome = Download(false);
    EXPECT_TRUE(outcome.Succeeded());
    EXPECT_EQ(Runs(), (std::vector<std::string>{kArgs, kArgs + " -remove"}));
    const auto messages = front.Messages();
    ASSERT_EQ(messages.size(), 1u);
    const auto& question = messages[0];
    EXPECT_EQ(question.title, "Confirmation");
    EXPECT_EQ(question.style,
              (Buttons::YesNo | BoxIcon::Question).WithDefault(DefaultButton::Second));
    EXPECT_EQ(question.text,
              "The custom data to download leaves out what the module holds now. Downloading it "
              "removes from the module:\n\n- the sound table DEMO_SOUNDS (4 sounds)\n- grammar 5 "
              "(command, 3 words: GO, ...)\n\nDo you want to download it anyway?");
    EXPECT_EQ(view.statuses.back(), "Custom data downloaded successfully.");
    // The user sees the loader's lines of both runs.
    EXPECT_THAT(lines.lines, testing::Contains("Removing"));
}

TEST_F(RemovalQuestionTest, NoOrNothingToAskLeavesItAtOneRun) {
    struct Case {
        const char* name;
        std::string stopLines;
        bool firmware;
        bool asked;
        std::uint32_t code;
    };
    const Case cases[] = {
        {"answered No", kRemovalLines, false, true, kToolCancelled},
        {"firmware", kRemovalLines, true, false, kToolEnded | 7},
        {"no removal named", "echo 'Error: something else'\n", false, false, kToolEnded | 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove(dir.File("runs"));
        test::RecordingFrontEnd fresh;
        fresh.Answer({BoxAnswer::No});
        InstallLoader(c.stopLines);
        const LoaderDownload download{dir.Path().string(), "sim:module", "/d/demo.hex", c.firmware,
                                      false};
        const ToolOutcome outcome = DownloadWithLoader(download, view, lines, fresh, cancel);
        EXPECT_EQ(static_cast<std::uint32_t>(outcome.code.value()), c.code);
        EXPECT_EQ(Runs(), std::vector<std::string>{kArgs});
        EXPECT_EQ(fresh.Messages().size(), c.asked ? 1u : 0u);
    }
}

}  // namespace
}  // namespace parlix
