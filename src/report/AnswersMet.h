#pragma once

#include <QSet>

#include <vector>

// The answer numbers met in each sitting, to count an answer once. The drill numbers answers 1,
// 2, ... within a session, so a few bits a sitting hold them; a number far beyond those met goes
// to a set, so that no file can make the bits large.
class CAnswersMet {
public:
    // Whether answer is new to sitting (0, 1, ... as the merge numbers them); it is met from now.
    bool Insert(int sitting, int answer);

private:
    struct SSitting {
        std::vector<quint64> bits;
        QSet<int> others;
        int count = 0;
    };
    std::vector<SSitting> m_sittings;
};
