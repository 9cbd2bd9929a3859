#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QUrl>

// While it lives, the desktop's open of a web address comes here instead of
// going to a browser; it records each address. Its end gives the scheme back
// to the desktop, also when a check fails and the test returns early.
class WebPages : public QObject
{
    Q_OBJECT

public:
    explicit WebPages(const QString &scheme = QStringLiteral("https"));
    ~WebPages() override;

    WebPages(const WebPages &) = delete;
    WebPages &operator=(const WebPages &) = delete;

    const QList<QUrl> &opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

    Q_INVOKABLE void open(const QUrl &address) { m_opened.append(address); }

private:
    QString m_scheme;
    QList<QUrl> m_opened;
};
