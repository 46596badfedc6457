#pragma once

#include <QObject>

// Tells the windows that stay open across sign-ins that a user has just
// signed in, after the sign-in's process-wide identity is set and before the
// user's first window shows. A window showing what only the earlier user
// may see closes on it.
class SignInNotice : public QObject {
    Q_OBJECT

public:
    static SignInNotice& instance();

    void announce() { Q_EMIT userSignedIn(); }

Q_SIGNALS:
    void userSignedIn();

private:
    SignInNotice() = default;
};
