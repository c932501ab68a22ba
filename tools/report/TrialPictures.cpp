#include "TrialPictures.h"

#include "view/SurfacelessRenderer.h"
#include "view/TrialRenderer.h"

#include <QGuiApplication>

QImage ReportTrialPicture(int trial) {
    const QSize size(kReportPictureSize, kReportPictureSize);
    // Qt's offscreen platform has no OpenGL of its own.
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return RenderTrialSurfaceless(trial, size);
    return RenderTrial(trial, size);
}
