#pragma once

#include "ReportCharts.h"

#include "report/ClassReport.h"

// The charts of the report, in the order the report shows them.
SBarChart StudentBlocksChart(const SStudentReport& student);
SBarChart KindAccuracyChart(const SClassReport& report);
SBarChart KindTimeChart(const SClassReport& report);
SBarChart MoleculeAccuracyChart(const SClassReport& report);
SBarChart MoleculeTimeChart(const SClassReport& report);
