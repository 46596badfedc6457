#pragma once

#include "platform/db/BusyWait.h"
#include "platform/db/Connection.h"
#include "platform/settings/Settings.h"

#include <QString>

// Another user's program holding a school database (a long save, a copy being
// taken): a second connection in an exclusive transaction, which lets no read
// or write of another connection through until it is released. Meanwhile a
// statement's wait for it is cut short: tests count the waits, never time them.
class HeldSchoolFile {
public:
    explicit HeldSchoolFile(const QString& path) : m_waitsBefore(db::busyWaitsBegun())
    {
        db::setBusyWaitLimitForTesting(20);
        m_holder.open(path, settings::DatabasePassword());
        m_holder.execute(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~HeldSchoolFile() { release(); }
    HeldSchoolFile(const HeldSchoolFile&) = delete;
    HeldSchoolFile& operator=(const HeldSchoolFile&) = delete;

    void release()
    {
        m_holder.close();
        db::setBusyWaitLimitForTesting(0);
    }
    // The waits for the held file that statements began since it was held.
    int waits() const { return db::busyWaitsBegun() - m_waitsBefore; }

private:
    int m_waitsBefore;
    db::Connection m_holder;
};
