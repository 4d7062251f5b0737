#include "support/timer.h"

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>
#include <vector>

#include <gmock/gmock.h>

#include "support/timer_statistics.h"

namespace {

using namespace std::chrono_literals;

void run_timer(std::string_view name, std::chrono::milliseconds time = 0ms) {
    const nub::timer timer(name);
    std::this_thread::sleep_for(time);
}

/// The report with each time written as '#'.
std::string outline_of(std::string report) {
    for (std::size_t end = report.find("ms"); end != std::string::npos; end = report.find("ms", end + 2)) {
        end -= report[end - 1] == ' ' ? 1 : 0;
        const std::size_t start = report.find_last_of(' ', end - 1) + 1;
        const std::size_t number = report.find_first_not_of('-', start);
        report.replace(number, end - number, "#");
        end = number + 1;
    }
    return report;
}

TEST(TimingOff, NothingIsCollectedOrReported) {
    nub::timer_statistics statistics("import");
    run_timer("step");
    statistics.stop();

    EXPECT_EQ(statistics.run_count("step"), 0U);
    EXPECT_EQ(statistics.total_time("step"), 0);
    EXPECT_EQ(statistics.report(-1), "");
}

class TimingOn : public ::testing::Test {
protected:
    TimingOn() { nub::timing_enabled = true; }
    ~TimingOn() override { nub::timing_enabled = false; }
};

TEST_F(TimingOn, ATimerCountsForEveryCollectorAliveOnItsThread) {
    run_timer("insert into tags");
    nub::timer_statistics outer;
    {
        nub::timer_statistics inner;
        { const nub::timer timer("insert into ", "tags"); }
        std::thread([] { run_timer("insert into tags"); }).join();
        EXPECT_EQ(inner.run_count("insert into tags"), 1U);
    }
    run_timer("insert into tags", 30ms);

    EXPECT_EQ(outer.run_count("insert into tags"), 2U);
    EXPECT_THAT(outer.total_time("insert into tags"),
                ::testing::AllOf(::testing::Gt(20), ::testing::Lt(20'000)));
    EXPECT_DOUBLE_EQ(outer.average_time("insert into tags"), outer.total_time("insert into tags") / 2);
    EXPECT_EQ(outer.average_time("never run"), 0);
}

TEST_F(TimingOn, ThreadsMayEndTogetherAndLeaveNothingToTheirSuccessors) {
    constexpr int threads = 8;
    std::optional<nub::timer_statistics> of_an_ended_thread;
    std::thread([&] { of_an_ended_thread.emplace(); }).join();
    for (int round = 0; round < 50; ++round) {
        std::atomic<int> done = 0;  // MinGW's std::latch now and then fails to wake a thread
        std::vector<std::jthread> running(threads);
        for (std::jthread& each : running) {
            each = std::jthread([&] {
                nub::timer_statistics own;
                run_timer("step");
                EXPECT_EQ(own.run_count("step"), 1U);
                for (++done; done < threads;) {
                    std::this_thread::sleep_for(1ms);
                }
            });
        }
    }
    EXPECT_EQ(of_an_ended_thread->run_count("step"), 0U);
}

TEST_F(TimingOn, TheReportEndsWithTheKeysThatTookLongest) {
    nub::timer_statistics statistics("import");
    {
        // Nested timers come out in a known order, however busy the machine is.
        const nub::timer whole("all");
        run_timer("file", 2ms);
        const nub::timer file("file");
        run_timer("row", 2ms);
    }
    statistics.run_count("never run");
    EXPECT_THAT(statistics.report(0), ::testing::HasSubstr("  Total time: 0 ms.\n"));
    statistics.stop();
    EXPECT_THAT(statistics.report(0), ::testing::Not(::testing::HasSubstr("  Total time: 0 ms.\n")));

    const std::string head = "import:\n  Total time: # ms.\n  Timers instantiated: 4 timer keys: 4\n";
    const std::string shortest = "  row: \n    #ms total time (ran 1 time).\n";
    const std::string longest =
        "  file: \n    #ms total time.  Ran 2 times -- #ms average time. --#ms max single time.\n"
        "  all: \n    #ms total time (ran 1 time).\n";
    EXPECT_EQ(outline_of(statistics.report(0)), head);
    EXPECT_EQ(outline_of(statistics.report(2)), head + longest);
    EXPECT_EQ(outline_of(statistics.report(9)), head + shortest + longest);
    EXPECT_EQ(statistics.report(-1), statistics.report(9));
}

TEST(Stopwatch, SumsUpItsSamples) {
    orvel::timer_t stopwatch;
    EXPECT_EQ(stopwatch.maximum(), 0);
    for (const double sample : {1.0, 6.0, 2.0}) {
        stopwatch.add_sample(sample);
    }
    EXPECT_EQ(stopwatch.sum(), 9);
    EXPECT_EQ(stopwatch.average(), 3);
    EXPECT_EQ(stopwatch.maximum(), 6);
}

}  // namespace
