#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

#include "app/app_export.h"

namespace snoopwick {

// The one way to show a short message: `Toasts.showToast(text, error)`. A new toast replaces the
// one on screen at once; each closes by itself after its display time.
class SNOOPWICK_APP_EXPORT ToastController : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Toasts)
    QML_SINGLETON

    Q_PROPERTY(QString message READ message NOTIFY changed)
    Q_PROPERTY(bool error READ error NOTIFY changed)
    Q_PROPERTY(bool showing READ showing NOTIFY changed)
    // Counts the toasts shown, so that the view restarts its entrance for every new one.
    Q_PROPERTY(int serial READ serial NOTIFY serialChanged)
    Q_PROPERTY(int displayMs READ displayMs WRITE setDisplayMs NOTIFY displayMsChanged)

public:
    // As long as a short message usually stays: time to read two lines, slowly.
    static constexpr int kDefaultDisplayMs = 4000;

    explicit ToastController(QObject* parent = nullptr);

    Q_INVOKABLE void showToast(const QString& message, bool error = false);
    Q_INVOKABLE void dismiss();

    QString message() const { return message_; }
    bool error() const { return error_; }
    bool showing() const { return showing_; }
    int serial() const { return serial_; }
    int displayMs() const { return timer_.interval(); }
    void setDisplayMs(int milliseconds);

signals:
    void changed();
    void serialChanged();
    void displayMsChanged();

private:
    QString message_;
    bool error_ = false;
    bool showing_ = false;
    int serial_ = 0;
    QTimer timer_;
};

}  // namespace snoopwick
