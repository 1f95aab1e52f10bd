/*
 * Starts a virtual X display and the station's box in it, then drives the window as a user would
 * and judges by the trace file, the exit code and the output. SetUp() has to go in order: display
 * up, DISPLAY set, box started, window found. Progress is seen by polling the files that the
 * processes write.
 */
#include <X11/Xlib.h>
#include <gmock/gmock.h>

#include "box/process.h"

namespace {

// The station in a real window, on a display of its own.
class RealWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(eventually([&] { return !server_.output().empty(); }));
        // Xvfb writes its number when it is ready, and stoi() drops the newline after it. The box
        // inherits the variable, so it is set before the box is started.
        setenv("DISPLAY", (":" + std::to_string(std::stoi(server_.output()))).c_str(), 1);
        unsetenv("WAYLAND_DISPLAY");
        // The display's libraries keep what they allocate.
        box_.emplace("env ASAN_OPTIONS=detect_leaks=0 " + STATIONBOX +
                         " --drive C=" + drive_.root() + " --trace " + drive_.beside("trace"),
                     drive_.beside("box"));
        ASSERT_TRUE(eventually([&] { return count_in_trace("end SPLASH") == 2; }))
            << box_->output();
        window_ = xdotool("search --sync --name 'simulated module'");
    }

    int count_in_trace(std::string_view line) const {
        const std::string trace = host_file_text(drive_.beside("trace"));
        int count = 0;
        for (size_t at = 0; (at = trace.find(line, at)) != std::string::npos; ++at) ++count;
        return count;
    }

    std::string xdotool(const std::string& arguments) const {
        Process tool("timeout 30 xdotool " + arguments, drive_.beside("xdotool"));
        EXPECT_EQ(tool.wait(), 0) << tool.output();
        // Only the first line is kept, as a search may print several windows.
        return tool.output().substr(0, tool.output().find('\n'));
    }

    // What a window manager does for the close button.
    void close_window() const {
        Display* display = XOpenDisplay(nullptr);
        XEvent event{};
        event.xclient = {.type = ClientMessage,
                         .window = std::stoul(window_),
                         .message_type = XInternAtom(display, "WM_PROTOCOLS", False),
                         .format = 32};
        event.xclient.data.l[0] = XInternAtom(display, "WM_DELETE_WINDOW", False);
        XSendEvent(display, event.xclient.window, False, NoEventMask, &event);
        // Closing also flushes the event, which XSendEvent() only queues.
        XCloseDisplay(display);
    }

    // The order of these members matters: the processes write beside drive_, so it is made first.
    // They are destroyed in reverse, so the box ends before its display and the drive goes last.
    ScratchDrive drive_;
    // The exec leaves one process, so that a signal reaches Xvfb itself. Its messages are dropped
    // to keep the number alone in the output.
    Process server_{"sh -c 'exec Xvfb -displayfd 1 -screen 0 1400x1100x24 -noreset 2>/dev/null'",
                    drive_.beside("display")};
    std::optional<Process> box_;
    std::string window_;
};

TEST_F(RealWindow, TakesAKeyAndAQuickClick) {
    xdotool("mousemove --window " + window_ + " 600 20 windowfocus --sync " + window_ + " key m");
    ASSERT_TRUE(eventually([&] { return count_in_trace("end SPLASH") == 3; }));
    xdotool("mousemove --window " + window_ + " 200 910 click 1");  // Exit, at twice the size
    ASSERT_TRUE(eventually([&] { return count_in_trace("end STATION 0") == 1; }));
    EXPECT_EQ(box_->wait(), 0);
}

TEST_F(RealWindow, ClosingItEndsTheBox) {
    close_window();
    EXPECT_EQ(box_->wait(), 0);
    EXPECT_EQ(box_->output(), "");
}

TEST_F(RealWindow, CtrlCEndsTheBox) {
    box_->signal(SIGINT);
    EXPECT_EQ(box_->wait(), 0);
    EXPECT_EQ(box_->output(), "");
}

}  // namespace
