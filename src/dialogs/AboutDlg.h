#pragma once

#include "TemplateDialog.h"
#include <QString>
#include <QUrl>

#include <functional>

class CLinkButton;
class QLabel;

// The mailto: URL of an address, with everything but the '@' percent-encoded so that the address
// cannot smuggle in headers or a second recipient.
QUrl MailtoUrl(const QString& address);

// The about box with the contact person's mail link.
class CAboutDlg : public CTemplateDialog {
    Q_OBJECT

public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    // Settings of the build; shown as they are when the box opens.
    QString m_strContactName;
    QString m_strContactEmail;

    // Opens the link's URL: the desktop's mail handler, or a stand-in in tests.
    std::function<bool(const QUrl&)> m_fnOpenUrl;

private:
    void OnInitDialog() override;

    CLinkButton* m_pLink;
    QLabel* m_pContactName;
    QUrl m_url;
};
