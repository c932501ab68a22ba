/*
 * Builds an about box of fixed layout and fills in its contact details as it opens. The
 * constructor places the controls and copies the build's contact name and address into public
 * members; OnInitDialog then turns them into the label, the link's caption, the tooltip and the
 * mailto URL. Values assigned between construction and opening are therefore shown, while later
 * changes do not reach the controls. A click on the link hands the stored URL to m_fnOpenUrl.
 */
#include "AboutDlg.h"

#include "common/BuildInfo.h"
#include "common/Translate.h"
#include "res/ResourceIds.h"
#include "widgets/DialogUnits.h"
#include "widgets/LinkButton.h"
#include "widgets/TemplateControls.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QPushButton>

namespace {

constexpr int kIconPixels = 32;
const QString kVersion = QStringLiteral(QUELLIX_VERSION);

// Kept untranslated, because ContactName compares the build's setting with this exact text before
// it looks up the translation.
const char16_t* const kTeam = QX_TRANSLATE_NOOP("CAboutDlg", "The Quellix team");

// The team, the build's default contact, is named in the language shown; a person set as the
// contact for the build is named as given.
QString ContactName() {
    const QString name = QStringLiteral(QUELLIX_CONTACT_NAME);
    return name == QString::fromUtf16(kTeam) ? Translate("CAboutDlg", kTeam) : name;
}

struct SAboutText {
    QRect dlu;
    const char16_t* text;
    bool wraps;
};

const SAboutText kTexts[] = {
    {{34, 7, 40, 8}, QX_TRANSLATE_NOOP("CAboutDlg", "Quellix"), false},
    {{34, 22, 41, 8}, QX_TRANSLATE_NOOP("CAboutDlg", "Version %1"), false},
    {{34, 37, 215, 16},
     QX_TRANSLATE_NOOP("CAboutDlg",
                       "Copyright © The Quellix developers. Provided as is, without any warranty."),
     true},
    {{34, 67, 180, 8},
     QX_TRANSLATE_NOOP("CAboutDlg", "Please send questions, comments, and suggestions to:"),
     false},
    {{34, 118, 215, 32},
     QX_TRANSLATE_NOOP(
         "CAboutDlg",
         "Quellix grew out of classroom practice with molecular models. Our thanks go "
         "to the students and teachers whose questions and suggestions shaped the drill."),
     true},
};

} // namespace

QUrl MailtoUrl(const QString& address) {
    // The '@' is left as it is to keep the address readable as one; "a?b@c" becomes
    // "mailto:a%3Fb@c", so the question mark cannot start a query.
    return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(address, "@"), QUrl::StrictMode);
}

CAboutDlg::CAboutDlg(QWidget* parent)
    : CTemplateDialog(parent), m_strContactName(ContactName()),
      m_strContactEmail(QStringLiteral(QUELLIX_CONTACT_EMAIL)),
      m_fnOpenUrl(&QDesktopServices::openUrl) {
    const CDialogUnits units = SetUpTemplateDialog(this, tr("About Quellix"), 256, 186);
    auto* ok = CreatePushButton(this, units, {199, 165, 50, 14}, tr("OK"), IDOK, true);
    connect(ok, &QPushButton::clicked, this, [this] { done(IDOK); });

    auto* icon = new QLabel(this);
    icon->setGeometry(units.X(7), units.Y(7), kIconPixels, kIconPixels);
    icon->setPixmap(QApplication::windowIcon().pixmap(kIconPixels));
    icon->setAccessibleName(tr("Quellix icon"));

    // The version goes in after the translation, since the lookup needs the literal "Version %1";
    // texts without the marker pass through unchanged.
    for (const SAboutText& text : kTexts)
        CreateStatic(this, units, text.dlu,
                     Translate("CAboutDlg", text.text).replace(QStringLiteral("%1"), kVersion),
                     Qt::AlignLeft, 0, text.wraps);
    // As wide as the lines above, so that a longer name still shows whole.
    m_pContactName = CreateStatic(this, units, {34, 82, 215, 8}, QString());
    m_pContactName->setTextFormat(Qt::PlainText);

    m_pLink = new CLinkButton(this);
    m_pLink->setObjectName(ControlName(IDC_ABOUT_LINK));
    m_pLink->move(units.X(34), units.Y(90));
    // m_url is read at the click, not here, where it is still empty.
    connect(m_pLink, &CLinkButton::clicked, this, [this] { m_fnOpenUrl(m_url); });

    CreateHorizontalLine(this, units, {34, 157, 215, 1});
}

void CAboutDlg::OnInitDialog() {
    m_pContactName->setText(m_strContactName);
    m_url = MailtoUrl(m_strContactEmail);
    m_pLink->setText(m_strContactEmail);
    m_pLink->setToolTip(tr("Send e-mail to %1").arg(m_strContactName));
    // The size hint follows the caption, so this has to come after setText.
    m_pLink->resize(m_pLink->sizeHint());
}
