#pragma once

#include "AppProbe.h"
#include "DrillMemory.h"
#include "FrameBench.h"
#include "ReportBench.h"
#include "SpinBench.h"

#include <QString>

#include <optional>
#include <vector>

struct SBenchResults {
    QString machine; // processor, cores, renderer
    std::vector<SFrameBench> frames;
    std::vector<SSpinBench> spins;
    std::optional<SAppProbe> app; // parts left out are not in the table
    std::optional<SDrillMemory> memory;
    std::optional<SReportBench> report;
};

// The results and the goals as one Markdown table.
QString ResultTable(const SBenchResults& results);
