// usage: kova_bench FOLDER MEDIA [benchmark options]
//
// Builds sample catalogs with MEDIA items and with a tenth of that in FOLDER, measures, and ends with one
// line per figure. It fails when the library and a floor disagree, never because of a time.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>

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

template <class Work>
double seconds_of(const Work& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

std::pair<std::string, double> largest(const std::map<std::string, double>& figures) {
    return *std::max_element(figures.begin(), figures.end(),
                             [](const auto& a, const auto& b) { return a.second < b.second; });
}

/// Registers a benchmark whose rounds each time two things in turn. Its figure is the median of their ratios.
template <class Round>
void compare(const std::string& name, int rounds, double& figure, Round round) {
    benchmark::RegisterBenchmark(name.c_str(),
                                 [&figure, round](benchmark::State& state) {
                                     std::vector<double> ratios;
                                     while (state.KeepRunning()) {
                                         const auto [measured, base] = round(ratios.empty());
                                         state.SetIterationTime(measured);
                                         ratios.push_back(measured / base);
                                     }
                                     state.counters["ratio"] = figure = median(ratios);
                                 })
        ->Iterations(rounds)
        ->UseManualTime()
        ->Unit(benchmark::kMillisecond);
}

void compare_with_floor(const workload& work, int rounds, const sample& large, double& ratio) {
    compare(work.name, rounds, ratio, [work, &large](bool is_first) {
        const std::string ours = large.copy("library");
        const std::string bare = large.copy("floor");
        std::string answer;
        std::string floor_answer;
        const std::pair times{seconds_of([&] { answer = work.library(ours); }),
                              seconds_of([&] { floor_answer = work.floor(bare); })};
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
    double seconds(std::size_t index, bool first_run) const {
        if (first_run) {
            kest::query_t("PRAGMA shrink_memory", catalog.handle()).execute();
        }
        const kest_util::search_criteria& criteria = cases[index].criteria;
        const auto implementer = kest_util::find_search_implementer(criteria.type());
        return seconds_of([&] {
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
    (name == "import" ? photo_import(known, media_count) : settings_xml()).library(folder);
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

    std::map<std::string, double> ratios;
    for (const workload& work :
         {settings_xml(), save_selection(large.known), conflict_xml(large.known, folder + "online/"),
          photo_import(large.known, media_count)}) {
        compare_with_floor(work, rounds, large, ratios[work.name]);
    }

    double open_growth = 0;
    compare("open", 20 * rounds, open_growth, [&](bool) {
        const auto open = [](const sample& on) {
            return seconds_of(
                [&] { const kest::connection catalog(kest::open_mode::must_exist, on.file()); });
        };
        return std::pair{open(large), open(small)};
    });

    kest_util::register_search_types(1);
    const search_ground few(small);
    const search_ground many(large);
    std::map<std::string, double> growths;
    std::map<std::string, double> repeated_growths;
    for (std::size_t i = 0; i < many.cases.size(); ++i) {
        const std::string& name = many.cases[i].name;
        for (const bool first_run : {true, false}) {
            compare((first_run ? "search/" : "repeat/") + name, rounds,
                    (first_run ? growths : repeated_growths)[name], [&, i, first_run](bool) {
                        return std::pair{many.seconds(i, first_run), few.seconds(i, first_run)};
                    });
        }
    }

    benchmark::RunSpecifiedBenchmarks();
    const double settings_peak = peak_mb("settings_xml", large);
    const double import_peak = peak_mb("import", large);
    const auto [worst, growth] = largest(growths);
    const auto [worst_repeated, repeated_growth] = largest(repeated_growths);
    std::printf("\nThe search that grows most is \"%s\"; when repeated, \"%s\" with %.2f.\n\n", worst.c_str(),
                worst_repeated.c_str(), repeated_growth);
    std::printf("settings_xml ratio %.2f\nsettings_xml peak_mb %.0f\n", ratios["settings_xml"],
                settings_peak);
    std::printf("save_selection ratio %.2f\n", ratios["save_selection"]);
    std::printf("conflict_xml ratio %.2f\n", ratios["conflict_xml"]);
    std::printf("import ratio %.2f\nimport peak_mb %.0f\n", ratios["import"], import_peak);
    std::printf("open growth %.2f\nsearch growth %.2f\n", open_growth, growth);
}

}  // namespace
}  // namespace bench

int main(int count, char** arguments) try {
    benchmark::Initialize(&count, arguments);
    if (count == 5 && arguments[1] == std::string_view("--alone")) {
        bench::work_alone(arguments[2], arguments[3], std::stoi(arguments[4]));
    } else if (count == 3 && std::stoi(arguments[2]) >= 1000) {
        bench::measure(std::string(arguments[1]) + "/", std::stoi(arguments[2]));
    } else {
        throw std::invalid_argument("give a new folder and a number of media from 1000");
    }
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "kova_bench: %s\n", error.what());
    return EXIT_FAILURE;
}
