#pragma once

#include "app/MainFrame.h"
#include "panes/ControlView.h"
#include "view/MoleculeView.h"
#include "widgets/RoundButton.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// A press of an answer button at its centre, as a student clicks it.
inline void ClickAnswer(CRoundButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(button->m_nCentreX, button->m_nCentreY));
}

// A frame's drill made quick for tests: a short pause, no feedback window, and no random trial:
// NextTrial asks trial 0, or trial 1 after trial 0, at start angles of 0.
inline void MakeDrillQuick(CMainFrame& frame, int pauseMs = 20) {
    CDrillSession& session = frame.Session();
    session.m_nPauseMs = pauseMs;
    session.m_fnBlockFeedback = [](const CQuellixDoc&) { return true; };
    session.Deck().m_fnRandom = [] { return 0; };
}

// Asks trial in the frame's drill, clicks the button chosen and waits for the pause to end.
inline void AnswerTrial(CMainFrame& frame, int trial, int chosen) {
    frame.Session().AskTrial(trial);
    CRoundButton* button = frame.ControlView().AnswerButton(chosen);
    ClickAnswer(button);
    QTRY_VERIFY(button->isEnabled());
}

// A main frame on screen with a quick drill and settings kept away from the user's.
struct SDrillFixture {
    // A test that writes the settings file itself passes a name of its own.
    static void InitSettings(const QString& applicationName = QStringLiteral("QuellixTest")) {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
        QCoreApplication::setApplicationName(applicationName);
        QSettings().clear();
    }

    SDrillFixture() : frame(std::make_unique<CMainFrame>()) {
        MakeDrillQuick(*frame);
        frame->resize(1000, 700);
        frame->show();
        // Shortcuts reach only the active window.
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("the main frame did not become active");
    }

    CMoleculeView& View() const { return frame->MoleculeView(); }
    CControlView& Pane() const { return frame->ControlView(); }
    CDrillSession& Session() const { return frame->Session(); }
    CQuellixDoc& Doc() const { return frame->Document(); }
    CRoundButton* Button(int index) const { return Pane().AnswerButton(index); }

    // The angle the spin turned the molecule by since its rotation was before, in degrees.
    double TurnedSince(const std::array<float, 16>& before) const {
        const std::array<float, 16> now = View().Orientation().rotation;
        const double cosine =
            std::clamp(double(before[0] * now[0] + before[8] * now[8]), -1.0, 1.0);
        return qRadiansToDegrees(std::acos(cosine));
    }

    void Click(int index) const { ClickAnswer(Button(index)); }

    std::unique_ptr<CMainFrame> frame;
};
