#include "AboutDlg.h"

#include "DialogUnits.h"
#include "LinkButton.h"
#include "TemplateControls.h"
#include "res/ResourceIds.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kIconPixels = 32;

struct SAboutText {
    QRect dlu;
    const char16_t* text;
    bool wraps;
};

const SAboutText kTexts[] = {
    {{34, 7, 40, 8}, u"Quellix", false},
    {{34, 22, 41, 8}, u"Version 4.0", false},
    {{34, 37, 215, 16},
     u"Copyright © The Quellix developers. Provided as it is, without any warranty.",
     true},
    {{34, 67, 180, 8}, u"Please send questions, comments, and suggestions to:", false},
    {{34, 118, 215, 32},
     u"Quellix grew out of classroom practice with molecular models. Our thanks go to the "
     u"students and teachers whose questions and suggestions shaped the drill.",
     true},
};

} // namespace

QUrl MailtoUrl(const QString& address) {
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"), QUrl::StrictMode);
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : CTemplateDialog(parent), m_strContactName(QStringLiteral(QUELLIX_CONTACT_NAME)),
      m_strContactEmail(QStringLiteral(QUELLIX_CONTACT_EMAIL)),
      m_fnOpenUrl(&QDesktopServices::openUrl) {
    const CDialogUnits units = SetUpTemplateDialog(this, QStringLiteral("About Quellix"), 256, 186);
    auto* ok = CreatePushButton(this, units, {199, 165, 50, 14}, QStringLiteral("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, [this] { done(IDOK); });

    auto* icon = new QLabel(this);
    icon->setGeometry(units.X(7), units.Y(7), kIconPixels, kIconPixels);
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconPixels));

    for (const SAboutText& text : kTexts)
        CreateStatic(this, units, text.dlu, QString::fromUtf16(text.text), Qt::AlignLeft, 0,
                     text.wraps);
    // As wide as the lines above, so that a longer name still shows whole.
    m_pContactName = CreateStatic(this, units, {34, 82, 215, 8}, QString());
    m_pContactName->setTextFormat(Qt::PlainText);

    m_pLink = new CLinkButton(this);
    m_pLink->setObjectName(ControlName(IDC_ABOUT_LINK));
    m_pLink->move(units.X(34), units.Y(90));
    connect(m_pLink, &CLinkButton::clicked, this, [this] { m_fnOpenUrl(m_url); });

    CreateHorizontalLine(this, units, {34, 157, 215, 1});
}

void CAboutDlg::OnInitDialog() {
    m_pContactName->setText(m_strContactName);
    m_url = MailtoUrl(m_strContactEmail);
    m_pLink->setText(m_strContactEmail);
    m_pLink->setToolTip(QStringLiteral("Send e-mail to %1").arg(m_strContactName));
    m_pLink->resize(m_pLink->sizeHint());
}
