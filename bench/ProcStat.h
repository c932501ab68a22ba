#pragma once

#include <QString>

#include <sys/types.h>

#include <vector>

// CPU time of a process so far, user plus system, in seconds; negative if it cannot be read.
double ProcessCpuSeconds(pid_t pid);

// A field of /proc/<pid>/status in kilobytes, such as "VmRSS" or "VmHWM"; -1 if missing.
long ProcessStatusKb(pid_t pid, const QString& field);

double Median(std::vector<double> values);
