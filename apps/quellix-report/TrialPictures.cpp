/*
 * Turns a trial's name into its picture. The function returned looks the name up in the deck first
 * and then among the built-in trials, and renders the index found with the catalogue it came from.
 */
#include "TrialPictures.h"

#include "trials/TrialTable.h"
#include "view/SurfacelessRenderer.h"
#include "view/TrialRenderer.h"

#include <QGuiApplication>

namespace {

QImage Render(int index, const ITrialCatalogue& trials) {
    const QSize size(kReportPictureSize, kReportPictureSize);
    SRenderOptions options;
    options.trials = &trials;
    // Qt's offscreen platform has no OpenGL of its own.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return RenderTrialSurfaceless(index, size, options);
    return RenderTrial(index, size, options);
}

} // namespace

TrialPicture ReportTrialPictures(const ITrialCatalogue* deck) {
    // Only the bare pointer is captured, so the deck must outlive the function returned.
    return [deck](const QString& trialName) {
        if (const int trial = deck ? deck->Find(trialName) : -1; trial >= 0)
            return Render(trial, *deck);
        const int trial = FindTrial(trialName);
        return trial < 0 ? QImage() : Render(trial, BuiltInTrials());
    };
}
