#pragma once
// A scenario played for a test: its summary, its trace as text and as parsed lines, and lookups
// of the lines by kind.
#include "Simulation/Scenario/ScenarioRunner.h"
#include "Simulation/Trace/TraceWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace Testing {

struct PlayedRun {
    using Json = nlohmann::ordered_json;

    Simulation::RunSummary summary;
    std::string text;
    std::vector<Json> lines;

    // Runs `runner` (already set up, log echo off) with a trace.
    static PlayedRun Of(Simulation::ScenarioRunner& runner) {
        std::ostringstream out;
        Simulation::TraceWriter trace(out);
        runner.SetTrace(&trace);
        runner.SetLogEcho(false);
        PlayedRun run{runner.Run(), out.str(), {}};
        std::istringstream in(run.text);
        for (std::string line; std::getline(in, line);) run.lines.push_back(Json::parse(line));
        return run;
    }

    std::vector<Json> Lines(const std::string& ev) const {
        std::vector<Json> found;
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                     [&](const Json& l) { return l["ev"] == ev; });
        return found;
    }
    const Json* First(const std::string& ev) const {
        const auto found = std::find_if(lines.begin(), lines.end(), [&](const Json& l) { return l["ev"] == ev; });
        return found == lines.end() ? nullptr : &*found;
    }
    // The values of `field` on the lines of kind `ev` whose `filterField` is `filterValue` (any when empty).
    std::vector<Json> Values(const std::string& ev, const std::string& field, const std::string& filterField = "",
                             const Json& filterValue = nullptr) const {
        std::vector<Json> values;
        for (const Json& line : Lines(ev))
            if (filterField.empty() || line.value(filterField, Json()) == filterValue)
                values.push_back(line.value(field, Json()));
        return values;
    }
};

}  // namespace Testing
