#pragma once

#include <QList>
#include <QString>

// How a row's atom numbers name atoms: by atom-map number in a SMILES, by position in a MOL file.
enum class EAtomIds { kMapNumbers, kMolFilePositions };

// One trial of a teacher's deck, as the file gives it.
struct SDeckRow {
    int line = 0; // in the deck file, counting from 1
    QString name;
    QString structure;    // a SMILES, or the path of a MOL or SDF file
    QString moleculeFile; // the structure's file, absolute; empty for a SMILES
    int kind = -1;        // a question kind
    QList<int> atoms;     // one atom, or end, vertex and end of an angle
    QString answer;       // the teacher's key as its button's label; empty when not given

    EAtomIds AtomIds() const {
        return moleculeFile.isEmpty() ? EAtomIds::kMapNumbers : EAtomIds::kMolFilePositions;
    }
};

// A row that cannot become a trial, and why.
struct SDeckError {
    int line = 0; // 0: the file as a whole
    QString name;
    QString reason;
};
