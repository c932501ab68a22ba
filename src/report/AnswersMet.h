#pragma once

#include <QHash>

#include <vector>

// The answer numbers met in each sitting, with the place of each among the merge's answers, to
// count an answer once. The drill numbers answers 1, 2, ... within a session, so a slot a number
// holds them; a number far beyond those met goes to a hash, so that no file can make the slots
// many.
class CAnswersMet {
public:
    // Where answer of sitting (0, 1, ... as the merge numbers them) was met before; else -1,
    // and it is met at index from now.
    int Insert(int sitting, int answer, int index);

private:
    struct SSitting {
        std::vector<int> places; // by answer number; -1: not met
        QHash<int, int> others;
        int count = 0;
    };
    std::vector<SSitting> m_sittings;
};
