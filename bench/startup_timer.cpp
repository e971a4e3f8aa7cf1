// Times one start of a program on the X display named by DISPLAY: from the moment it is started
// until a window of it is mapped and every pixel of that window has been drawn, the first moment
// the whole window can be seen. It watches through the X server, not through the program: it is
// told of every top-level window created, configured and mapped, and, by the DAMAGE extension, of
// every rectangle drawn into one. At that moment it also reads the CPU time all the program's
// threads have used, the ended ones included, a figure that other work on the machine disturbs far
// less than the wall-clock time.
// A second later it reads the program's resident memory (VmRSS) and its proportional share of it
// (Pss: pages shared with other processes count in part); then, left alone for IDLE_SECONDS, the
// CPU time it used meanwhile as a share of the wall-clock time. It ends the program with SIGTERM
// and prints "<milliseconds to the first frame> <CPU milliseconds by then> <VmRSS in KiB>
// <Pss in KiB> <idle CPU in %>", the last "-" when IDLE_SECONDS is 0.
// Usage: startup_timer PROGRAM IDLE_SECONDS
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kFrameDeadline = std::chrono::seconds(30);
// Memory is read once the start-up work is over, not in the middle of the first frame.
constexpr auto kSettleTime = std::chrono::seconds(1);
constexpr auto kExitDeadline = std::chrono::seconds(5);
constexpr auto kExitPoll = std::chrono::milliseconds(10);

[[noreturn]] void Fail(const std::string& message) {
    std::fprintf(stderr, "startup_timer: %s\n", message.c_str());
    std::exit(2);
}

// Which pixels of a mapped window have been drawn since it was mapped or last resized.
class Coverage {
public:
    void Reset(int width, int height) {
        width_ = width;
        height_ = height;
        drawn_.assign(static_cast<std::size_t>(width) * height, 0);
        undrawn_ = drawn_.size();
    }
    void MarkDrawn(const xcb_rectangle_t& area) {
        const int right = std::min<int>(area.x + area.width, width_);
        const int bottom = std::min<int>(area.y + area.height, height_);
        for (int y = std::max<int>(area.y, 0); y < bottom; ++y) {
            for (int x = std::max<int>(area.x, 0); x < right; ++x) {
                auto& pixel = drawn_[static_cast<std::size_t>(y) * width_ + x];
                if (!pixel) {
                    pixel = 1;
                    --undrawn_;
                }
            }
        }
    }
    bool Complete() const { return !drawn_.empty() && undrawn_ == 0; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> drawn_;
    std::size_t undrawn_ = 0;
};

struct TopLevel {
    bool mapped = false;
    Coverage coverage;
};

template <class Reply>
using ReplyPtr = std::unique_ptr<Reply, decltype(&std::free)>;

class Display {
public:
    Display() : connection_(xcb_connect(nullptr, nullptr)) {
        if (xcb_connection_has_error(connection_)) {
            Fail("cannot connect to the X display in DISPLAY");
        }
        const auto* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present) {
            Fail("the X server has no DAMAGE extension");
        }
        damageNotify_ = damage->first_event + XCB_DAMAGE_NOTIFY;
        ReplyPtr<xcb_damage_query_version_reply_t> version(
            xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1),
                                           nullptr),
            &std::free);
        if (!version) {
            Fail("the DAMAGE extension does not answer");
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data->root;
        const std::uint32_t events = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        ReplyPtr<xcb_generic_error_t> error(
            xcb_request_check(connection_, xcb_change_window_attributes_checked(
                                               connection_, root, XCB_CW_EVENT_MASK, &events)),
            &std::free);
        if (error) {
            Fail("cannot watch the root window");
        }
    }
    ~Display() { xcb_disconnect(connection_); }
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // Returns when a mapped window of the program has been drawn in full.
    void WaitForFirstFrame(pid_t program) {
        const auto deadline = Clock::now() + kFrameDeadline;
        pollfd connection = {xcb_get_file_descriptor(connection_), POLLIN, 0};
        while (true) {
            while (auto* event = xcb_poll_for_event(connection_)) {
                const bool complete = Handle(*event);
                std::free(event);
                if (complete) {
                    return;
                }
            }
            if (xcb_connection_has_error(connection_)) {
                Fail("lost the X display");
            }
            if (waitpid(program, nullptr, WNOHANG) == program) {
                Fail("the program ended before its first frame");
            }
            if (Clock::now() > deadline) {
                Fail("no complete frame within the deadline");
            }
            poll(&connection, 1, 100);
        }
    }

private:
    bool Handle(const xcb_generic_event_t& event) {
        const auto type = event.response_type & ~0x80;
        if (type == XCB_CREATE_NOTIFY) {
            const auto& created = reinterpret_cast<const xcb_create_notify_event_t&>(event);
            xcb_damage_create(connection_, xcb_generate_id(connection_), created.window,
                              XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
            xcb_flush(connection_);
            windows_[created.window];
        } else if (type == XCB_MAP_NOTIFY) {
            const auto& mapped = reinterpret_cast<const xcb_map_notify_event_t&>(event);
            Map(mapped.window);
        } else if (type == XCB_CONFIGURE_NOTIFY) {
            const auto& configured = reinterpret_cast<const xcb_configure_notify_event_t&>(event);
            if (auto found = windows_.find(configured.window);
                found != windows_.end() && found->second.mapped) {
                found->second.coverage.Reset(configured.width, configured.height);
            }
        } else if (type == damageNotify_) {
            const auto& damaged = reinterpret_cast<const xcb_damage_notify_event_t&>(event);
            if (auto found = windows_.find(damaged.drawable);
                found != windows_.end() && found->second.mapped) {
                found->second.coverage.MarkDrawn(damaged.area);
                return found->second.coverage.Complete();
            }
        }
        return false;
    }

    void Map(xcb_window_t window) {
        ReplyPtr<xcb_get_geometry_reply_t> geometry(
            xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr),
            &std::free);
        auto& topLevel = windows_[window];
        topLevel.mapped = geometry != nullptr;
        if (geometry) {
            topLevel.coverage.Reset(geometry->width, geometry->height);
        }
    }

    xcb_connection_t* connection_;
    std::uint8_t damageNotify_ = 0;
    std::map<xcb_window_t, TopLevel> windows_;
};

pid_t Start(const char* program) {
    const pid_t child = fork();
    if (child < 0) {
        Fail("cannot fork");
    }
    if (child == 0) {
        execl(program, program, static_cast<char*>(nullptr));
        std::perror(program);
        _exit(127);
    }
    return child;
}

// Every thread's time on a CPU, in the scheduler's nanoseconds: the process's CPU clock counts the
// threads that have already ended too, as the threads a program starts to prepare its first frame
// often have by then.
double CpuMilliseconds(pid_t program) {
    clockid_t clock = 0;
    timespec used = {};
    if (clock_getcpuclockid(program, &clock) != 0 || clock_gettime(clock, &used) != 0) {
        Fail("cannot read the program's CPU time");
    }
    return static_cast<double>(used.tv_sec) * 1e3 + static_cast<double>(used.tv_nsec) / 1e6;
}

// A "<Name>: <value> kB" line of a /proc file of the program.
long KibFrom(pid_t program, const char* file, const std::string& name) {
    std::ifstream figures("/proc/" + std::to_string(program) + "/" + file);
    const std::string label = name + ":";
    for (std::string line; std::getline(figures, line);) {
        if (line.starts_with(label)) {
            return std::stol(line.substr(label.size()));
        }
    }
    Fail("no " + name + " in /proc/PID/" + file);
}

// utime + stime: every thread's time on a CPU, the ended ones' included, in clock ticks.
long CpuTicks(pid_t program) {
    std::ifstream stat("/proc/" + std::to_string(program) + "/stat");
    std::string line;
    std::getline(stat, line);
    // The name in parentheses may hold spaces; the fields counted below start after it.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) {
        Fail("unreadable /proc/PID/stat");
    }
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    // state, ppid, pgrp, session, tty_nr, tpgid, flags, minflt, cminflt, majflt, cmajflt
    for (int field = 3; field <= 13; ++field) {
        fields >> skipped;
    }
    long user = 0;
    long system = 0;
    if (!(fields >> user >> system)) {
        Fail("no utime and stime in /proc/PID/stat");
    }
    return user + system;
}

// The share of one CPU the program used over the given time while nothing was asked of it.
double IdleCpuPercent(pid_t program, std::chrono::seconds idle) {
    const long ticksBefore = CpuTicks(program);
    const auto before = Clock::now();
    std::this_thread::sleep_for(idle);
    const long ticks = CpuTicks(program) - ticksBefore;
    const std::chrono::duration<double> elapsed = Clock::now() - before;
    return 100.0 * static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK)) /
           elapsed.count();
}

void End(pid_t program) {
    kill(program, SIGTERM);
    const auto deadline = Clock::now() + kExitDeadline;
    while (waitpid(program, nullptr, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(program, SIGKILL);
            waitpid(program, nullptr, 0);
            Fail("the program did not end on SIGTERM");
        }
        std::this_thread::sleep_for(kExitPoll);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        Fail("usage: startup_timer PROGRAM IDLE_SECONDS");
    }
    const std::chrono::seconds idle(std::atoi(argv[2]));
    Display display;
    const auto started = Clock::now();
    const pid_t program = Start(argv[1]);
    display.WaitForFirstFrame(program);
    const std::chrono::duration<double, std::milli> firstFrame = Clock::now() - started;
    const double cpu = CpuMilliseconds(program);
    std::this_thread::sleep_for(kSettleTime);
    const long resident = KibFrom(program, "status", "VmRSS");
    const long proportional = KibFrom(program, "smaps_rollup", "Pss");
    const std::string idleCpu =
        idle.count() > 0 ? std::to_string(IdleCpuPercent(program, idle)) : std::string("-");
    End(program);
    std::printf("%.1f %.1f %ld %ld %s\n", firstFrame.count(), cpu, resident, proportional,
                idleCpu.c_str());
    return 0;
}
