// usage: kova_bench FOLDER MEDIA [benchmark options]
//
// Builds sample catalogs with MEDIA items and with a tenth of that in FOLDER, measures, and ends with one
// line per figure. It fails when the library and a floor disagree, never because of a time.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "bare_sqlite.h"
#include "catalog/model/connection.h"
#include "catalog/store/id_table.h"
#include "fixtures/run_program.h"
#include "floors.h"
#include "search/registration.h"
#include "search/registry.h"
#include "searches.h"
#include "support/files.h"
#include "workloads.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

struct sample {
    std::string folder;
    landmarks known;

    sample(std::string place, int media_count) : folder(std::move(place)) {
        fs::create_directories(folder + "syncdb");
        std::ofstream(folder + "syncdb/guest.pref") << options_xml;
        known = fill_sample_catalog(kest::connection(kest::open_mode::create_if_missing, file()).handle(),
                                    media_count);
    }

    std::string file() const { return folder + catalog_file; }

    /// A fresh copy that is on the disk already, so that no measured commit has to put it there.
    std::string copy(const std::string& name) const {
        const std::string target = folder + "../" + name + "/";
        fs::remove_all(target);
        fs::copy(folder, target, fs::copy_options::recursive);
        bare_catalog catalog(target);
        catalog.begin();
        catalog.commit();
        return target;
    }
};

/// Below this the small sample holds no slide show, and its searches cost about what they cost on no media:
/// a growth would say nothing.
constexpr int least_media_for_growth = 10 * slide_show_interval;

/// What one thing took: the time on the wall, and the CPU time of the whole process, which leaves out the
/// waits for the disk.
struct took {
    double seconds;
    double cpu_seconds;
};

template <class Work>
took time_of(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    const std::clock_t cpu_start = std::clock();
    work();
    const double cpu_seconds = static_cast<double>(std::clock() - cpu_start) / CLOCKS_PER_SEC;
    return {std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), cpu_seconds};
}

/// The ratios of one thing's times to another's, each the median over the rounds. Not measured where a filter
/// left its benchmark out.
struct figure {
    double ratio = 0;
    double cpu_ratio = 0;
    bool measured = false;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

/// The name and the ratio of the largest figure that was measured, if any was.
std::optional<std::pair<std::string, double>> largest(const std::map<std::string, figure>& figures) {
    std::optional<std::pair<std::string, double>> found;
    for (const auto& [name, measured] : figures) {
        if (measured.measured && (!found || measured.ratio > found->second)) {
            found.emplace(name, measured.ratio);
        }
    }
    return found;
}

/// Registers a benchmark whose rounds each time two things in turn. Its row shows their ratio where that says
/// something.
template <class Round>
void compare(const std::string& name, int rounds, bool shows_ratio, figure& result, Round round) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [shows_ratio, &result, round](benchmark::State& state) {
                                     std::vector<double> ratios;
                                     std::vector<double> cpu_ratios;
                                     while (state.KeepRunning()) {
                                         const auto [measured, base] = round(ratios.empty());
                                         state.SetIterationTime(measured.seconds);
                                         ratios.push_back(measured.seconds / base.seconds);
                                         cpu_ratios.push_back(measured.cpu_seconds / base.cpu_seconds);
                                     }
                                     result = {median(ratios), median(cpu_ratios), true};
                                     if (shows_ratio) {
                                         state.counters["ratio"] = result.ratio;
                                     }
                                 })
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void compare_with_floor(const workload& work, int rounds, const sample& large, figure& result) {
    compare(work.name, rounds, /*shows_ratio=*/true, result, [work, &large](bool is_first) {
        const std::string ours = large.copy("library");
        const std::string bare = large.copy("floor");
        std::string answer;
        std::string floor_answer;
        const std::pair times{time_of([&] { answer = work.library(ours); }),
                              time_of([&] { floor_answer = work.floor(bare); })};
        if (answer != floor_answer || (is_first && fingerprint(ours) != fingerprint(bare))) {
            throw std::runtime_error(work.name + ": the library and its floor disagree");
        }
        return times;
    });
}

/// Every search on one sample, with all of its media as candidates.
struct search_ground {
    explicit search_ground(const sample& on)
        : catalog(kest::open_mode::must_exist, on.file()),
          candidates(catalog.handle(), on.known.media),
          cases(every_search(catalog.handle(), on.known)) {}

    /// Building the queries and reading them to their ends. A first run starts from an empty page cache at
    /// either size; a repeated run finds its pages there only in the small catalog, which fits the cache.
    took search(std::size_t index, bool first_run) const {
        if (first_run) {
            kest::query_t("PRAGMA shrink_memory", catalog.handle()).execute();
        }
        const kest_util::search_criteria& criteria = cases[index].criteria;
        const auto implementer = kest_util::find_search_implementer(criteria.type());
        return time_of([&] {
            for (const auto& build : {implementer.make_query, implementer.make_query_alt}) {
                if (const kest::query_t query = build(catalog.handle(), criteria, candidates.get_name());
                    !query.sql().empty()) {
                    query.ids();
                }
            }
        });
    }

    kest::connection catalog;
    kest::id_table candidates;
    std::vector<search_case> cases;
};

/// In the process that peak_mb starts: does the one workload, and leaves its peak resident memory in a file.
void work_alone(const std::string& name, const std::string& folder, int media_count) {
    landmarks known;
    {
        const bare_catalog catalog(folder);
        known.volume = static_cast<long>(catalog.prepare("SELECT id FROM volume_table")());
        catalog.prepare("SELECT id FROM tag_table WHERE name LIKE 'Keyword %' ORDER BY id")
            .each([&](const statement& row) { known.keywords.push_back(static_cast<long>(row.number(0))); });
    }
    (name == "import" ? photo_import(known, media_count) : settings_xml(media_count)).library(folder);
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word && word != "VmHWM:") {
    }
    status >> word;
    std::ofstream(folder + "peak_kb") << word;
}

double peak_mb(const std::string& name, const sample& large) {
    const std::string folder = large.copy("library");
    double kilobytes = 0;
    if (!fixtures::run_program({lmg_util::get_module_path(/*full=*/true), "--alone", name, folder,
                                std::to_string(large.known.media.size())}) ||
        !(std::ifstream(folder + "peak_kb") >> kilobytes)) {
        throw std::runtime_error("cannot measure the memory of " + name);
    }
    return kilobytes / 1024;
}

void measure(const std::string& folder, int media_count) {
    const sample small(folder + "small/", media_count / 10);
    const sample large(folder + "large/", media_count);
    const int rounds = media_count < 10'000 ? 1 : 5;
    const bool grows_measurably = media_count >= least_media_for_growth;

    const std::vector<workload> workloads{settings_xml(media_count), save_selection(large.known),
                                          conflict_xml(large.known, folder + "online/"),
                                          photo_import(large.known, media_count)};
    std::map<std::string, figure> ratios;
    for (const workload& work : workloads) {
        compare_with_floor(work, rounds, large, ratios[work.name]);
    }

    figure open_growth;
    compare("open", 20 * rounds, grows_measurably, open_growth, [&](bool) {
        const auto open = [](const sample& on) {
            return time_of([&] { const kest::connection catalog(kest::open_mode::must_exist, on.file()); });
        };
        return std::pair{open(large), open(small)};
    });

    kest_util::register_search_types(1);
    const search_ground few(small);
    const search_ground many(large);
    std::map<std::string, figure> growths;
    std::map<std::string, figure> repeated_growths;
    for (std::size_t i = 0; i < many.cases.size(); ++i) {
        const std::string& name = many.cases[i].name;
        for (const bool first_run : {true, false}) {
            compare((first_run ? "search/" : "repeat/") + name, rounds, grows_measurably,
                    (first_run ? growths : repeated_growths)[name], [&, i, first_run](bool) {
                        return std::pair{many.search(i, first_run), few.search(i, first_run)};
                    });
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    const auto worst = largest(growths);
    const auto worst_repeated = largest(repeated_growths);
    if (grows_measurably && worst && worst_repeated) {
        std::printf("\nThe search that grows most is \"%s\"; when repeated, \"%s\" with %.2f.\n",
                    worst->first.c_str(), worst_repeated->first.c_str(), worst_repeated->second);
    }
    std::printf("\n");
    for (const workload& work : workloads) {
        const char* const name = work.name.c_str();
        if (const figure& measured = ratios[work.name]; measured.measured) {
            std::printf("%s ratio %.2f\n%s cpu_ratio %.2f\n", name, measured.ratio, name, measured.cpu_ratio);
            if (work.name == "settings_xml" || work.name == "import") {
                std::printf("%s peak_mb %.0f\n", name, peak_mb(work.name, large));
            }
        }
    }
    if (!grows_measurably && (open_growth.measured || worst)) {
        std::printf("%s growth not measured below %d media\n",
                    !worst                 ? "open"
                    : open_growth.measured ? "open and search"
                                           : "search",
                    least_media_for_growth);
    }
    if (grows_measurably && open_growth.measured) {
        std::printf("open growth %.2f\n", open_growth.ratio);
    }
    if (grows_measurably && worst) {
        std::printf("search growth %.2f\n", worst->second);
    }
}

/// Throws std::invalid_argument, which names the text, unless all of it is a whole number.
int media_count_of(std::string_view text) {
    int count = 0;
    const char* const end = text.data() + text.size();
    if (const auto [last, error] = std::from_chars(text.data(), end, count);
        error != std::errc() || last != end) {
        throw std::invalid_argument(std::string(text) + " is no number of media");
    }
    return count;
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    if (count == 5 && arguments[1] == std::string_view("--alone")) {
        bench::work_alone(arguments[2], arguments[3], bench::media_count_of(arguments[4]));
    } else if (count > 3) {
        throw std::invalid_argument(std::string(arguments[3]) + " is no option of the benchmark");
    } else if (count == 3 && bench::media_count_of(arguments[2]) >= 1000) {
        bench::measure(std::string(arguments[1]) + "/", bench::media_count_of(arguments[2]));
    } else {
        throw std::invalid_argument("give a new folder and a number of media from 1000");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kova_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
