// The refer-a-friend checks as a plain rule: which refusal applies, first
// match wins, to the values the form sends (blanks already trimmed).
#include "referral/referralcheck.h"

#include <QTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(ReferralRefusal)

class tst_ReferralCheck : public QObject
{
    Q_OBJECT

private slots:
    void theFirstProblemFoundIsTheRefusal_data();
    void theFirstProblemFoundIsTheRefusal();
};

void tst_ReferralCheck::theFirstProblemFoundIsTheRefusal_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("email");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("friendName");
    QTest::addColumn<QString>("friendEmail");
    QTest::addColumn<ReferralRefusal>("refusal");
    QTest::addColumn<QString>("said");

    const QString ann = u"ann@example.org"_s;
    const QString bob = u"bob@example.net"_s;
    const QString hi = u"Hello"_s;
    using R = ReferralRefusal;

    QTest::newRow("all filled in")
        << u"Ann"_s << ann << hi << u"Bob"_s << bob << R::None << QString();
    QTest::newRow("message hint with its line break")
        << u"Ann"_s << ann << u"Your Message\r\n"_s << u"Bob"_s << bob << R::None << QString();
    const QString blank = u"Email Address Cannot Contain Space"_s;
    QTest::newRow("no-break space in the own address, before all else")
        << QString() << u"ann\u00A0@example.org"_s << QString() << QString() << bob
        << R::BlankInAddress << blank;
    QTest::newRow("ideographic space in the friend's address")
        << u"Ann"_s << ann << hi << u"Bob"_s << u"bob\u3000@example.net"_s << R::BlankInAddress
        << blank;
    QTest::newRow("tab in both, the same address") << u"Ann"_s << u"a\tb@x.org"_s << hi << u"Bob"_s
                                                   << u"a\tb@x.org"_s << R::BlankInAddress << blank;
    QTest::newRow("zero-width space") << u"Ann"_s << u"ann\u200B@example.org"_s << hi << u"Bob"_s
                                      << bob << R::BlankInAddress << blank;
    QTest::newRow("the address hints hold blanks of their own")
        << u"Ann"_s << u"Your Email Address"_s << hi << u"Bob"_s << u"Friend's Email Address"_s
        << R::ImproperAddress << u"Please Enter Proper Email Address"_s;
    QTest::newRow("same address") << u"Ann"_s << ann << hi << u"Bob"_s << ann << R::SameAddresses
                                  << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same address, other case")
        << u"Ann"_s << ann << hi << u"Bob"_s << u"ANN@Example.ORG"_s << R::SameAddresses
        << u"Please Enter Distinct Email Addresses"_s;
    // An accented letter typed as one character or as a letter and its accent.
    QTest::newRow("same address, accent typed apart")
        << u"Ann"_s << u"jos\u00E9@example.org"_s << hi << u"Bob"_s << u"jose\u0301@example.org"_s
        << R::SameAddresses << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same address, accent typed apart, other case")
        << u"Ann"_s << u"JOSE\u0301@EXAMPLE.ORG"_s << hi << u"Bob"_s << u"jos\u00E9@example.org"_s
        << R::SameAddresses << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("same address, Kelvin sign for K")
        << u"Ann"_s << u"\u212Aim@example.org"_s << hi << u"Bob"_s << u"kim@example.org"_s
        << R::SameAddresses << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("other accents, other addresses")
        << u"Ann"_s << u"jos\u00E9@example.org"_s << hi << u"Bob"_s << u"jos\u00E8@example.org"_s
        << R::None << QString();
    QTest::newRow("both empty, before all else")
        << QString() << QString() << QString() << QString() << QString() << R::SameAddresses
        << u"Please Enter Distinct Email Addresses"_s;
    QTest::newRow("no @ in the own address")
        << u"Ann"_s << u"ann.example.org"_s << hi << u"Bob"_s << bob << R::ImproperAddress
        << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no @ in the friend's address")
        << u"Ann"_s << ann << hi << u"Bob"_s << u"bob.example.net"_s << R::ImproperAddress
        << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no dot in the own address")
        << u"Ann"_s << u"x@y"_s << hi << u"Bob"_s << bob << R::ImproperAddress
        << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no dot in the friend's address")
        << u"Ann"_s << ann << hi << u"Bob"_s << u"x@y"_s << R::ImproperAddress
        << u"Please Enter Proper Email Address"_s;
    QTest::newRow("address hint, before the name")
        << QString() << u"Your Email Address"_s << hi << u"Bob"_s << bob << R::ImproperAddress
        << u"Please Enter Proper Email Address"_s;
    QTest::newRow("no name") << QString() << ann << hi << u"Bob"_s << bob << R::NoName
                             << u"Please Enter Your Name"_s;
    QTest::newRow("name hint") << u"Your Name"_s << ann << hi << u"Bob"_s << bob << R::NoName
                               << u"Please Enter Your Name"_s;
    QTest::newRow("name hint, other case, is a name")
        << u"your name"_s << ann << hi << u"Bob"_s << bob << R::None << QString();
    QTest::newRow("no message") << u"Ann"_s << ann << QString() << u"Bob"_s << bob << R::NoMessage
                                << u"Please Enter Your Message"_s;
    QTest::newRow("bare message hint") << u"Ann"_s << ann << u"Your Message"_s << u"Bob"_s << bob
                                       << R::NoMessage << u"Please Enter Your Message"_s;
    QTest::newRow("no message, before the friend's name")
        << u"Ann"_s << ann << QString() << QString() << bob << R::NoMessage
        << u"Please Enter Your Message"_s;
    QTest::newRow("no friend's name") << u"Ann"_s << ann << hi << QString() << bob
                                      << R::NoFriendName << u"Please Enter Your Friend's Name"_s;
    QTest::newRow("friend's name hint") << u"Ann"_s << ann << hi << u"Friend's Name"_s << bob
                                        << R::NoFriendName << u"Please Enter Your Friend's Name"_s;
}

void tst_ReferralCheck::theFirstProblemFoundIsTheRefusal()
{
    QFETCH(QString, name);
    QFETCH(QString, email);
    QFETCH(QString, message);
    QFETCH(QString, friendName);
    QFETCH(QString, friendEmail);
    QFETCH(ReferralRefusal, refusal);
    QFETCH(QString, said);

    const ReferralRefusal found = checkReferral({name, email, message, friendName, friendEmail});
    QCOMPARE(found, refusal);
    QCOMPARE(referralRefusalMessage(found), said);
}

QTEST_GUILESS_MAIN(tst_ReferralCheck)
#include "tst_referralcheck.moc"
