/*
 * Poses a trial in a molecule view, shows that view without putting it on screen, and grabs its
 * frame.
 */
#include "TrialRenderer.h"

#include "MoleculeView.h"

QImage RenderTrial(int index, QSize size, const SRenderOptions& options) {
    if (!options.trials->Contains(index) || size.isEmpty())
        return {};
    CMoleculeView view;
    view.setAttribute(Qt::WA_DontShowOnScreen);
    PoseTrial(view, index, size, options);
    view.show();
    if (!view.isValid())
        return {};
    return view.grabFramebuffer().convertToFormat(QImage::Format_RGB32);
}

void PoseTrial(CMoleculeView& view, int index, QSize size, const SRenderOptions& options) {
    view.resize(size);
    // Set before BuildTrial, because the index counts within this catalogue.
    view.m_pTrials = options.trials;
    view.BuildTrial(index);
    view.ShowLabels(options.labels);
    SOrientation pose;
    pose.start = options.start;
    view.SetOrientation(pose);
}
