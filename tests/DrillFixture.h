#pragma once

#include "app/MainFrame.h"
#include "dialogs/RoundButton.h"
#include "panes/ControlView.h"
#include "view/MoleculeView.h"

#include <QCoreApplication>
#include <QLabel>
#include <QSettings>
#include <QStandardPaths>
#include <QtTest>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>

// A main frame on screen with a short pause, no feedback window, settings kept away from the
// user's, and no random trial: NextTrial always builds trial 0.
struct SDrillFixture {
    // A test that writes the settings file itself passes a name of its own.
    static void InitSettings(const QString& applicationName = QStringLiteral("QuellixTest")) {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Brackwater"));
        QCoreApplication::setApplicationName(applicationName);
        QSettings().clear();
    }

    SDrillFixture() : frame(std::make_unique<CMainFrame>()) {
        Pane().m_nPauseMs = 20;
        // No modal feedback window unless a test asks for one.
        Pane().m_showBlockFeedback = [](const CQuellixDoc&, QWidget*) { return true; };
        // r = 0 gives trial 0 and start angles of 0.
        View().m_fnRandom = [] { return 0; };
        frame->resize(1000, 700);
        frame->show();
        // Shortcuts reach only the active window.
        frame->activateWindow();
        if (!QTest::qWaitForWindowActive(frame.get()))
            qWarning("the main frame did not become active");
    }

    CMoleculeView& View() const { return frame->MoleculeView(); }
    CControlView& Pane() const { return frame->ControlView(); }
    CQuellixDoc& Doc() const { return frame->Document(); }
    CRoundButton* Button(int index) const { return Pane().AnswerButton(index); }

    // The angle the spin turned the molecule by since its rotation was before, in degrees.
    double TurnedSince(const std::array<float, 16>& before) const {
        const std::array<float, 16> now = View().Orientation().rotation;
        const double cosine =
            std::clamp(double(before[0] * now[0] + before[8] * now[8]), -1.0, 1.0);
        return qRadiansToDegrees(std::acos(cosine));
    }

    void Click(int index) const {
        CRoundButton* button = Button(index);
        QTest::mouseClick(button, Qt::LeftButton, {},
                          QPoint(button->m_nCentreX, button->m_nCentreY));
    }

    std::unique_ptr<CMainFrame> frame;
};
