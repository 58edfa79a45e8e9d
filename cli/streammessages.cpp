#include "cli/streammessages.h"

namespace dalvino::cli {

namespace {

using namespace Qt::Literals::StringLiterals;

QString Reason(const StreamFailure &failure)
{
    switch (failure.fault) {
    case StreamFault::Closed:
        return u"είναι κλειστή"_s;
    case StreamFault::NoSpace:
        return u"δεν υπάρχει χώρος στον δίσκο"_s;
    case StreamFault::TooLarge:
        return u"το αρχείο έφτασε το μεγαλύτερο μέγεθος που του επιτρέπεται"_s;
    case StreamFault::Quota:
        return u"εξαντλήθηκε ο χώρος του χρήστη στον δίσκο"_s;
    case StreamFault::Directory:
        return u"είναι φάκελος"_s;
    case StreamFault::Device:
        return u"σφάλμα της συσκευής"_s;
    case StreamFault::ReaderGone:
        return u"το πρόγραμμα που τη διάβαζε τερματίστηκε"_s;
    case StreamFault::Denied:
        return u"δεν επιτρέπεται"_s;
    case StreamFault::Other:
        break;
    }
    return u"σφάλμα συστήματος αρ. %1"_s.arg(failure.systemCode);
}

} // namespace

QString OutputFailureMessage(const StreamFailure &failure)
{
    return u"Η τυπική έξοδος δεν γράφτηκε: "_s + Reason(failure) + u'.';
}

QString InputFailureMessage(const StreamFailure &failure)
{
    return u"Η τυπική είσοδος δεν διαβάστηκε: "_s + Reason(failure) + u'.';
}

} // namespace dalvino::cli
