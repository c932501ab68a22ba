#pragma once

#include "report/ClassReport.h"

class QIODevice;

// Each named student's grades as a learning platform's gradebook imports them: a header, then a
// row a student, the name as given to the drill's --student first (a launcher that passes the
// login name makes it the username), comma-separated UTF-8. Percentages are whole numbers, dates
// YYYY-MM-DD, whatever the language. The reason the device did not take it all, or an empty text.
QString WriteGradebook(QIODevice& out, const SClassReport& report);
