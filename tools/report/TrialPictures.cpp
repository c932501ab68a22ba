#include "TrialPictures.h"

#include "view/TrialRenderer.h"

#include <QGuiApplication>

QImage ReportTrialPicture(int trial) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        return {};
    return RenderTrial(trial, QSize(kReportPictureSize, kReportPictureSize));
}
