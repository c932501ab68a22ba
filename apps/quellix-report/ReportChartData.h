#pragma once

#include "ReportCharts.h"

#include "report/ClassReport.h"

// The charts of the report, in the order the report shows them.
SBarChart StudentBlocksChart(const SStudentReport& student);
SBarChart KindAccuracyChart(const SClassReport& report);
SBarChart KindTimeChart(const SClassReport& report);
SBarChart MoleculeAccuracyChart(const SClassReport& report);
SBarChart MoleculeTimeChart(const SClassReport& report);

// A chart in parts that each hold their bars at their own width within width points.
QList<SBarChart> SplitChart(const SBarChart& chart, double width);
