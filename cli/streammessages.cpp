/*
 * Builds the Greek sentences for a failed standard stream: each public function puts its own
 * opening before the text that Reason picks from the fault, and closes it with a full stop.
 */
#include "cli/streammessages.h"

namespace dalvino::cli {

namespace {

// The reasons, in the words of the standard tools.

std::u16string Reason(const StreamFailure &failure)
{
    switch (failure.fault) {
    case StreamFault::Closed:
        return u"είναι κλειστή";
    case StreamFault::NoSpace:
        return u"δεν υπάρχει χώρος στον δίσκο";
    case StreamFault::TooLarge:
        return u"το αρχείο έφτασε το μεγαλύτερο μέγεθος που του επιτρέπεται";
    case StreamFault::Quota:
        return u"εξαντλήθηκε ο χώρος του χρήστη στον δίσκο";
    case StreamFault::Directory:
        return u"είναι φάκελος";
    case StreamFault::Device:
        return u"σφάλμα της συσκευής";
    case StreamFault::ReaderGone:
        return u"το πρόγραμμα που τη διάβαζε τερματίστηκε";
    case StreamFault::Denied:
        return u"δεν επιτρέπεται";
    // Leaves the switch instead of returning, so this fault ends in the numbered text below.
    case StreamFault::Other:
        break;
    }
    // The digits are ASCII, so widening each char gives valid UTF-16: code 110 ends the message
    // with "αρ. 110".
    const std::string number = std::to_string(failure.systemCode);
    return u"σφάλμα συστήματος αρ. " + std::u16string(number.begin(), number.end());
}

} // namespace

std::u16string OutputFailureMessage(const StreamFailure &failure)
{
    return u"Η τυπική έξοδος δεν γράφτηκε: " + Reason(failure) + u'.';
}

std::u16string InputFailureMessage(const StreamFailure &failure)
{
    return u"Η τυπική είσοδος δεν διαβάστηκε: " + Reason(failure) + u'.';
}

} // namespace dalvino::cli
