/*
 * Holds the table of the numbered services, in which each entry joins a handler in its call form
 * with a description of the keys the service reads and answers. The key arrays come first, the
 * descriptions are put together from them, and BuildTable joins the descriptions with handlers
 * that look up their agent at call time. The table is built on the first lookup and then kept for
 * the rest of the process. V_ServiceTableOverride swaps a handler in that same table and puts it
 * back at its end, so a lookup meanwhile sees the replacement. Nothing here locks the table
 * against a swap during a call.
 */
#include "service/dispatch/VOrvanServiceTable.h"

#include <array>
#include <stdexcept>
#include <utility>
#include <vector>

#include "service/VBOServiceAgent.h"
#include "service/VDataBaseServiceAgent.h"
#include "service/VGlasBoClassRegistry.h"
#include "supply/VGlasExternServiceAgent.h"
#include "supply/VGlasLieferantServiceAgent.h"
#include "supply/VGlasProduktServiceAgent.h"
#include "supply/VGlasQueryHelper.h"
#include "upgrade/VGlasUpgradeAgent.h"
#include "user/VGlasUserServiceAgent.h"

namespace {

using Table = std::array<V_ServiceEntry, kLastService - kFirstService + 1>;

// A handler of the given form that calls `operation` on the agent's instance.
template <V_CallForm Form, class Agent, class... Args>
V_ServiceHandler Bind(V_ExchangeItemClass* (Agent::*operation)(V_ExchangeItemClass*, V_Error&, Args...)) {
  // The lambda keeps just the member pointer and asks for the agent's instance on each call, so
  // building the table needs no agent. Args is deduced from the operation's signature. For
  // OpenDatabase or CloseDatabase it can hold a reference to a pointer, and std::forward then
  // passes that reference on, so the operation writes to the provider's own member and not to a
  // copy.
  return MakeServiceHandler<Form>([operation](V_ExchangeItemClass* request, V_Error& error, Args... args) {
    return (Agent::Instance()->*operation)(request, error, std::forward<Args>(args)...);
  });
}

// Service 15: the list cache is emptied before the connection is closed.
V_ExchangeItemClass* ResetAndCloseDatabase(V_ExchangeItemClass* request, V_Error& error, IDataBase*& database,
                                           IWorkSpace*& workspace) {
  // The order matters when something fails as well: if emptying the cache throws, CloseDatabase is
  // not reached and the connection members stay as they were. Both pointers are taken by
  // reference, so that the close can reset the provider's members.
  V_BOServiceAgent::Instance()->ResetListenHelper();
  return V_DataBaseServiceAgent::Instance()->CloseDatabase(request, error, database, workspace);
}

// --- what the services read and answer ---------------------------------------------------------

using Ty = V_ServiceKeyType;
using Use = V_ServiceKeyUse;
using Cl = V_ServiceKeyClasses;
using Key = V_ServiceKey;

// The values of a glass user as services 1, 2, 4, 5 and 8 exchange them: the sequence
// "technik_rights" holds one item of them.
constexpr Key kUserValues[] = {
    {L"id", Ty::Kid, Use::Optional, nullptr, L"the user's kid (answered; not read)"},
    {L"shortname", Ty::String, Use::Required, nullptr, L"the short name, unique, at most 6 characters"},
    {L"longname", Ty::String, Use::Optional, L"\"\"", L"the full name"},
    {L"helplanguage", Ty::String, Use::Required, nullptr, L"the language code of the help"},
    {L"resource_usage", Ty::Int16, Use::Required, nullptr, L"the resource usage"},
    {L"modinfo_version", Ty::Int32, Use::Required, nullptr, L"the version of the modification info"},
    {L"access_rights", Ty::Blob, Use::Required, nullptr, L"the rights block, kept for the host and never read"},
};
// The wrapper level between the sequence and the values. A user's short name is therefore found at
// "technik_rights", then "service_data", then "shortname", in requests as well as in replies. The
// initialiser is positional: name, type, use, default text, meaning, and then class restriction,
// class numbers and nested keys. To reach the nested keys, the two class positions have to be
// filled with Cl::All and {}.
constexpr Key kUserItem[] = {
    {L"service_data", Ty::Item, Use::Required, nullptr, L"the user's values", Cl::All, {}, kUserValues}};

// Shared by services whose reply is described by this one key: the user writes 4 to 6, the lock
// services 7 and 9 to 12, the database services 14 to 17, the object writes 23 to 25 and the
// supplier delete 28. A change of the text or a further key here shows up in the description of
// each of them. Service 26 has an array of its own, because its "b_ret" answers a question and
// does not report success.
constexpr Key kBRet[] = {{L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the service did its work"}};
// Used by both user lookups, services 1 and 2. A user who is not found is told by "b_ret", with
// "technik_rights" left out, so a caller should test "b_ret" before it reaches into the sequence.
constexpr Key kUserReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the user was found"},
    {L"technik_rights", Ty::Sequence, Use::Optional, nullptr, L"the user, when found", Cl::All, {}, kUserItem},
};
// Used by services 3 and 13, which differ in the users they select and not in the form of the
// answer.
constexpr Key kIdListReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the list was made"},
    {L"id_list", Ty::Item, Use::Optional, nullptr, L"the users' kids"},
};

// The key of service 1. The short name is described as unique in kUserValues, which is why one
// name is enough to pick a user.
constexpr Key kUserName[] = {{L"u_name", Ty::String, Use::Required, nullptr, L"the user's short name"}};
// Shared by the lookup by kid (2) and the delete (6). The invalid kid is named because a value of
// the right type can still fail to count: presence alone does not satisfy this key.
constexpr Key kUserId[] = {
    {L"u_id", Ty::Kid, Use::Required, nullptr, L"the user's kid; an invalid kid counts as missing"}};
// Used for insert (4) and update (5) alike, so the insert also requires "u_id" beside the values.
// The "id" inside the values is described as not read, so the kid that counts is the one at the
// top level.
constexpr Key kUserWrite[] = {
    {L"u_id", Ty::Kid, Use::Required, nullptr, L"the user's kid; an invalid kid counts as missing"},
    {L"technik_rights", Ty::Sequence, Use::Required, nullptr, L"the user's values, one item", Cl::All, {}, kUserItem},
};
// Services 7 to 13 prepare the lock control of the user before their work.
constexpr Key kLockKeys[] = {
    {L"s_conname", Ty::String, Use::Required, nullptr, L"the connection name, as for service 14"},
    {L"s_apppath", Ty::String, Use::Required, nullptr, L"the application directory, as for service 14"},
    {L"u_id", Ty::Kid, Use::Required, nullptr, L"the kid of the user who locks; an invalid kid counts as missing"},
};
// Takes the first three entries from kLockKeys by index, so that the lock preparation reads the
// same in services 7 to 13. A key inserted into kLockKeys or a changed order there must be
// followed here, since the indices 0 to 2 are fixed. Only service 11 adds "u_exclusive".
constexpr Key kLockExclusiveKeys[] = {
    kLockKeys[0],
    kLockKeys[1],
    kLockKeys[2],
    {L"u_exclusive", Ty::Bool, Use::Required, nullptr, L"true: the lock becomes exclusive; false: shared"},
};
// The reply of service 8. "technik_rights" has the layout of a user lookup but another meaning: it
// names the user whose lock stood in the way, so it belongs to a refusal and not to a success.
constexpr Key kLockReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the lock was taken"},
    {L"technik_rights",
     Ty::Sequence,
     Use::Optional,
     nullptr,
     L"the holder of the lock that refused it",
     Cl::All,
     {},
     kUserItem},
};

// The request of service 14. "s_versionid" outlives the call: the provider keeps it as a member
// and hands it to services 29 and 59, which need it to reach the business server. Leaving it out
// does not prevent the open. The same "s_conname" and "s_apppath" are asked for again by the lock
// services.
constexpr Key kOpenKeys[] = {
    {L"s_conname", Ty::String, Use::Required, nullptr,
     L"the database: an SQLite file (relative names under \"s_apppath\") or a PostgreSQL connection string"},
    {L"s_apppath", Ty::String, Use::Required, nullptr, L"the application directory"},
    {L"u_id", Ty::Kid, Use::Required, nullptr,
     L"the working user, the modifying user of every write; an invalid "
     L"kid counts as missing"},
    {L"s_versionid", Ty::String, Use::Optional, L"\"\"", L"the connection text of the business server"},
    {L"b_logservices", Ty::Bool, Use::Optional, L"false", L"true: the open is logged in \"logs/OrvanLog.txt\""},
};
// The reply of service 18, which runs without an open database. The names arrive as one blob, an
// archived string array, so the caller has to read the archive and cannot walk a sequence as with
// the lists of services 19 and 20.
constexpr Key kArchiveReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"true"},
    {L"contdeflist", Ty::Blob, Use::Optional, nullptr, L"the table names as an archived string array"},
};

// The generic services 19 to 26.
constexpr Key kClassNr = {L"classnr", Ty::Int32, Use::Required, nullptr, L"the class number (docs/classes.md)"};
constexpr Key kObject = {L"bo", Ty::Object, Use::Needed, nullptr, L"an object of the class"};
// The request of service 19, where "classnr" alone is enough for a list. "id_lieferant" and
// "uncached" carry Cl::SupplierLists, since they have a meaning only for classes with lists per
// supplier. "alldata" decides between whole objects and the short list form, and "selected" brings
// whole objects even without it.
constexpr Key kListKeys[] = {
    kClassNr,
    {L"classname", Ty::String, Use::Optional, L"\"\"", L"only objects of this class name (classes that keep one)"},
    {L"id_lieferant", Ty::Kid, Use::Optional, nullptr, L"only the supplier's objects", Cl::SupplierLists},
    {L"alldata", Ty::Bool, Use::Optional, L"false", L"true: whole objects, not the short list form"},
    {L"uncached", Ty::Bool, Use::Optional, L"false", L"true: read from the table, not from the list cache",
     Cl::SupplierLists},
    {L"selected", Ty::Item, Use::Optional, nullptr, L"only the objects of these kids (whole objects)"},
};
// One element of "liste". The key "bo" is the same name under which services 23 and 24 take an
// object, so the layout of a listed object and of a written one is reached by the same key.
constexpr Key kListItem[] = {{L"bo", Ty::Object, Use::Optional, nullptr, L"an object of the class"}};
// Shared by services 19 and 20. An empty list and a failed read are different results: "b_ret"
// tells whether the list was read, and not whether it holds anything.
constexpr Key kListReply[] = {
    {L"liste", Ty::Sequence, Use::Optional, nullptr, L"the objects", Cl::All, {}, kListItem},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the list was read"},
};
// The request of services 20 and 22, which match in the same way and differ in the answer: a list
// or the first match. A null value in the example places no condition on its field, so an example
// can filter for a value but not for null.
constexpr Key kExampleKeys[] = {
    {L"bo", Ty::Object, Use::Needed, nullptr, L"the example: its non-null values must match"}, kClassNr};
// The request of service 21. Both keys are optional on their own, but one of them has to lead to
// the object. A valid "kid" wins, and "kurzbez" is looked at only without one. With both given and
// naming different objects, the object of the kid is answered. Cl::KidOrKurzBez limits the short
// name to the classes that can be read by it.
constexpr Key kGetKeys[] = {
    kClassNr,
    {L"kid", Ty::Kid, Use::Optional, nullptr, L"the object's kid; the key when valid"},
    {L"kurzbez", Ty::String, Use::Optional, nullptr, L"the object's short name, the key without a valid \"kid\"",
     Cl::KidOrKurzBez},
};
// Shared by services 21 and 22. Here "b_ret" false means that no object was found, so "bo" is to
// be taken only after "b_ret" was seen to be true.
constexpr Key kObjectReply[] = {
    {L"bo", Ty::Object, Use::Optional, nullptr, L"the object, when found"},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether it was found"},
};
// The request of service 23. A valid "kid" inside "bo" is kept and an absent or invalid one is
// replaced by a new one. The reply is kBRet and does not carry the kid, so a caller that needs it
// afterwards does best to set it before the insert.
constexpr Key kInsertKeys[] = {{L"bo", Ty::Object, Use::Needed, nullptr,
                                L"the new object; without a valid \"kid\" "
                                L"it gets a new one"},
                               kClassNr};
// Kept apart from the optional "kid" of services 21 and 26, because for update and delete the kid
// picks the stored row and has to be there.
constexpr Key kObjectKid = {L"kid", Ty::Kid, Use::Required, nullptr,
                            L"the stored object's kid; an invalid kid counts as "
                            L"missing"};
// The request of service 24, in which a kid can occur twice. The top-level "kid" selects the
// stored object. One inside "bo" does not select anything, but when it is valid it must be equal,
// so an object cannot be written over another one's row by mistake. An object without a valid kid
// is accepted.
constexpr Key kUpdateKeys[] = {
    {L"bo", Ty::Object, Use::Needed, nullptr, L"the values to store; a valid \"kid\" in it must be the request's"},
    kClassNr,
    kObjectKid,
};
// The request of service 25. It needs no object, just the class number and the kid, both taken
// from the entries that the other generic services use.
constexpr Key kDeleteKeys[] = {kClassNr, kObjectKid};
// The request of service 26, meant for a check for duplicates. When an object is being edited, its
// own row would match the example, so its kid is given to leave it out. For a new object the key
// is omitted and any match counts.
constexpr Key kExistsKeys[] = {
    {L"bo", Ty::Object, Use::Needed, nullptr, L"the example: its non-null values must match"},
    kClassNr,
    {L"kid", Ty::Kid, Use::Optional, nullptr, L"an object that does not count (the one being edited)"},
};
constexpr Key kExistsReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether another matching object exists"}};

// The request of service 27. "id_lieferant" is optional in form only, because without it the reply
// is an empty result. Two values are brought into range instead of being refused: an "anzahl" of 0
// or -5 becomes 50, and a "lage" above 3, say 4, is treated as the outer pane like 1.
constexpr Key kKurzBezKeys[] = {
    kClassNr,
    {L"id_lieferant", Ty::Kid, Use::Optional, nullptr, L"the supplier; without it nothing matches"},
    {L"searchstring", Ty::String, Use::Optional, L"\"\"", L"the short names' beginning (letters without case)"},
    {L"classname", Ty::String, Use::Optional, L"\"\"", L"only glasses of this class (\"*\" stands for any text)"},
    {L"lage", Ty::Int32, Use::Optional, L"0", L"the pane position: 1 outer, 2 middle, 3 inner, above 3 outer"},
    {L"anzahl", Ty::Int32, Use::Optional, L"50", L"at most this many; below 1: 50"},
};
// "bo" is a plain item of two values here, not an object of the class as in kListItem. It is
// enough to fill a selection list, and the kid leads to the whole object through service 21.
constexpr Key kKurzBezItem[] = {{L"bo", Ty::Item, Use::Optional, nullptr, L"\"kurzbez\" then \"kid\" of a glass"}};
// "b_ret" differs from that of kListReply: it is false as well when the search ran and no glass
// matched, so false does not have to mean a failure.
constexpr Key kKurzBezReply[] = {
    {L"liste", Ty::Sequence, Use::Optional, nullptr, L"the glasses by short name", Cl::All, {}, kKurzBezItem},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether any glass matched"},
};
// Written out instead of using kClassNr, because service 28 accepts one class and its text says
// which number that is. The kid is the supplier whose master data go with it.
constexpr Key kSupplierDeleteKeys[] = {
    {L"classnr", Ty::Int32, Use::Required, nullptr, L"2, the supplier's class number"},
    {L"kid", Ty::Kid, Use::Required, nullptr, L"the supplier's kid"},
};

// The request of service 32. The step is chosen by name and without regard to case, so "Step" and
// "step" select the same one.
constexpr Key kStepKeys[] = {{L"upgrade_step", Ty::String, Use::Required, nullptr, L"the step's name, without case"}};
// The request of service 33. It shares the name key with the schema steps and adds the earlier
// data version, which a data step needs because it depends on the state that the stored data came
// from.
constexpr Key kDataStepKeys[] = {
    kStepKeys[0],
    {L"upgrade_dbnr", Ty::Int32, Use::Required, nullptr, L"the data version the database had before"},
};
// Shared by services 32, 33 and 53. The result stands twice, under "call_return" and "return", and
// both have the same value. "b_ret" is an answer of another kind: it comes alone and false when a
// request value was missing, so a caller that reads just "return" finds no value in that case.
constexpr Key kStepReply[] = {
    {L"call_return", Ty::Bool, Use::Optional, nullptr, L"whether the step did its work"},
    {L"return", Ty::Bool, Use::Optional, nullptr, L"the same"},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"false, alone, when a request value is missing"},
};

// Services 45 and 46: the page, and the values each list or search reads.
constexpr int kGlas[] = {13};
// These lists are given to keys marked Cl::Listed and name the classes for which a list or search
// reads the key. A class number added to a list widens each key that uses it, so a key that should
// apply to one class more may need a list of its own.
constexpr int kProdukt[] = {20};
constexpr int kGlasProdukt[] = {13, 20};
constexpr int kProduktStandard[] = {20, 22};
constexpr int kProduktUebersicht[] = {21};
constexpr int kProduktSuche[] = {20, 21};
// A macro, since an array initialiser cannot take in the elements of another array. It expands to
// five entries without a comma at the end, so the user writes that comma. The end of the page is
// exclusive: "startidx" 20 and "endidx" 40 ask for rows 20 to 39, and the same two numbers swapped
// give the same page. With both left at 0 the page is empty unless "complete" is true.
#define ORVAN_PAGE_KEYS                                                                                              \
  kClassNr, {L"startidx", Ty::Int32, Use::Optional, L"0", L"the first row of the page; below 0: 0"},                 \
      {L"endidx", Ty::Int32, Use::Optional, L"0", L"the row after the page; below 0: 0 (the ends in either order)"}, \
      {L"complete", Ty::Bool, Use::Optional, L"false", L"true: the whole list"}, {                                   \
    L"reload", Ty::Bool, Use::Optional, L"false", L"true: read the list again, not the kept one"                     \
  }
// The request of service 45. Beside the paging keys, "column" and "direction" hold for each class
// and the others by class. Class 13 reads "classname" and "id_lieferant"; class 22 reads
// "id_produktgruppe" and "aktiv"; class 20 reads all six restricted keys; class 21 reads none of
// them. "direction" counts when the list is read, so to turn the order of a kept list "reload" is
// needed too.
constexpr Key kPagedKeys[] = {
    ORVAN_PAGE_KEYS,
    {L"classname", Ty::String, Use::Optional, L"\"\"", L"the glass or product class", Cl::Listed, kGlasProdukt},
    {L"id_lieferant", Ty::Kid, Use::Optional, nullptr, L"the supplier", Cl::Listed, kGlasProdukt},
    {L"id_produktgruppe", Ty::Kid, Use::Optional, nullptr, L"the product group", Cl::Listed, kProduktStandard},
    {L"filter", Ty::String, Use::Optional, L"\"\"", L"the product kinds, as digits 1 to 9", Cl::Listed, kProdukt},
    {L"aktiv", Ty::Bool, Use::Optional, L"false", L"true: only active ones", Cl::Listed, kProduktStandard},
    {L"produktaufbauart", Ty::Int32, Use::Optional, L"0", L"the build-up kind", Cl::Listed, kProdukt},
    {L"column", Ty::Int32, Use::Optional, L"0", L"the order column's number"},
    {L"direction", Ty::Bool, Use::Reported, L"true", L"true: ascending (read when the list is read)"},
};
// An optional condition that is off by default: false or absent does not ask for glasses without
// the property, it leaves the property out of the search. This and the next two macros end with
// their array and are undefined after it.
#define ORVAN_FLAG(key, meaning) \
  { key, Ty::Bool, Use::Optional, L"false", meaning }
// The same flag bound to certain classes. The third argument is one of the class lists above.
#define ORVAN_FLAG_OF(key, meaning, classes) \
  { key, Ty::Bool, Use::Optional, L"false", meaning, Cl::Listed, classes }
// Makes a pair of bounds from one line. Both arguments must be wide string literals, because they
// are joined with their neighbours at translation: L"ug" yields "ug_von" with "at least: the Ug
// value" and "ug_bis" with "at most (above 0): the Ug value". An upper bound of 0 therefore sets
// no limit. The pair is read for classes 20 and 21.
#define ORVAN_RANGE(stem, meaning)                                                                              \
  {stem L"_von", Ty::Double, Use::Optional, nullptr, L"at least: " meaning, Cl::Listed, kProduktSuche}, {       \
    stem L"_bis", Ty::Double, Use::Optional, nullptr, L"at most (above 0): " meaning, Cl::Listed, kProduktSuche \
  }
// The contents of "bo" in a search by service 46. Keys without a class list apply to each
// searchable class, though their sense can shift: "id_farbbasis" is the glass's own colour base
// for a glass and that of a pane's glass for a product. The "gl_" keys look at the panes, while
// "waerme", "sonne" and the like look at the row itself. "direction" defaults to false here and to
// true in kPagedKeys, so the same request without it is ordered the other way round.
constexpr Key kFilterValues[] = {
    {L"id_lieferant", Ty::Kid, Use::Optional, nullptr, L"the supplier; the kid of all entries: any"},
    {L"glasart", Ty::Int32, Use::Optional, L"0", L"the glass kind 1 to 7"},
    {L"filter", Ty::String, Use::Optional, L"\"\"",
     L"the kinds as digits (glass kinds without \"glasart\", product kinds)"},
    {L"lage", Ty::Int32, Use::Optional, L"0", L"the pane position", Cl::Listed, kGlas},
    {L"kurzbez", Ty::String, Use::Optional, L"\"\"", L"the short name, a pattern"},
    {L"langbez", Ty::String, Use::Optional, L"\"\"", L"the long name, a pattern"},
    {L"dickentext", Ty::String, Use::Optional, L"\"\"", L"one of the glass's thicknesses", Cl::Listed, kGlas},
    ORVAN_FLAG(L"waerme", L"only with thermal insulation"),
    ORVAN_FLAG(L"sonne", L"only with solar control"),
    ORVAN_FLAG(L"reinigend", L"only self-cleaning"),
    ORVAN_FLAG(L"entspiegelt", L"only anti-reflective"),
    ORVAN_FLAG(L"verspiegelt", L"only mirrored"),
    {L"id_ornamentbasis", Ty::Kid, Use::Optional, nullptr, L"the ornament base (of a pane's glass for products)"},
    {L"id_beschichtung", Ty::Kid, Use::Optional, nullptr, L"the coating, first or second", Cl::Listed, kGlas},
    {L"id_farbbasis", Ty::Kid, Use::Optional, nullptr, L"the colour base (of a pane's glass for products)"},
    {L"id_glas", Ty::Kid, Use::Optional, nullptr, L"a glass in any pane", Cl::Listed, kProduktSuche},
    {L"id_gasfuellung", Ty::Kid, Use::Optional, nullptr, L"the first cavity's gas filling", Cl::Listed, kProduktSuche},
    {L"id_abstandshalter", Ty::Kid, Use::Optional, nullptr, L"the spacer", Cl::Listed, kProduktSuche},
    {L"id_gasartbasis", Ty::Kid, Use::Optional, nullptr, L"the gas base of the first cavity", Cl::Listed,
     kProduktSuche},
    {L"id_absthalterbasis", Ty::Kid, Use::Optional, nullptr, L"the spacer's base", Cl::Listed, kProduktSuche},
    {L"gl_dicke", Ty::String, Use::Optional, L"\"\"", L"a pane's glass thickness", Cl::Listed, kProduktSuche},
    ORVAN_FLAG_OF(L"gl_waerme", L"a pane's glass with thermal insulation", kProduktSuche),
    ORVAN_FLAG_OF(L"gl_sonne", L"a pane's glass with solar control", kProduktSuche),
    ORVAN_FLAG_OF(L"gl_reinigend", L"a pane's glass self-cleaning", kProduktSuche),
    ORVAN_FLAG_OF(L"gl_entspiegelt", L"a pane's glass anti-reflective", kProduktSuche),
    ORVAN_FLAG_OF(L"gl_verspiegelt", L"a pane's glass mirrored", kProduktSuche),
    ORVAN_FLAG_OF(L"aktiv", L"true: only active products; false: inactive ones too", kProdukt),
    {L"classname", Ty::String, Use::Optional, L"\"\"", L"the product class", Cl::Listed, kProdukt},
    {L"standardprodukt_kurzbez", Ty::String, Use::Optional, L"\"\"", L"the standard product's short name, a pattern",
     Cl::Listed, kProduktUebersicht},
    {L"standardprodukt_langbez", Ty::String, Use::Optional, L"\"\"", L"the standard product's long name, a pattern",
     Cl::Listed, kProduktUebersicht},
    {L"produktaufbauart", Ty::Int32, Use::Optional, L"0", L"the build-up kind", Cl::Listed, kProduktSuche},
    ORVAN_FLAG_OF(L"schall", L"only with sound insulation", kProduktSuche),
    ORVAN_FLAG_OF(L"durchwurf", L"only throw-resistant", kProduktSuche),
    ORVAN_FLAG_OF(L"durchbruch", L"only break-resistant", kProduktSuche),
    ORVAN_FLAG_OF(L"ueberkopf", L"only for overhead glazing", kProduktSuche),
    ORVAN_FLAG_OF(L"stufen", L"only approved as stepped glass", kProduktSuche),
    ORVAN_RANGE(L"gesamtdicke", L"the total thickness"),
    ORVAN_RANGE(L"ug", L"the Ug value"),
    ORVAN_RANGE(L"g", L"the g value"),
    ORVAN_RANGE(L"sc", L"the shading coefficient"),
    ORVAN_RANGE(L"tl", L"the light transmission"),
    ORVAN_RANGE(L"rl", L"the light reflection"),
    ORVAN_RANGE(L"ra", L"the colour rendering"),
    ORVAN_RANGE(L"rw", L"the sound insulation"),
    {L"ws_klasse", Ty::Int32, Use::Optional, L"0", L"the resistance class", Cl::Listed, kProduktSuche},
    {L"column", Ty::Int32, Use::Optional, L"0", L"the order column's number"},
    {L"direction", Ty::Bool, Use::Optional, L"false", L"true: ascending"},
};
#undef ORVAN_FLAG
#undef ORVAN_FLAG_OF
#undef ORVAN_RANGE
// The request of service 46. Paging stands at the top level and the search in "bo", and this split
// lets a caller page on: the first call sends "bo", and the following ones leave it out and change
// just "startidx" and "endidx". A call without "bo" thus depends on the search that was made
// before it for the same table.
constexpr Key kQueryKeys[] = {
    ORVAN_PAGE_KEYS,
    {L"bo",
     Ty::Item,
     Use::Optional,
     nullptr,
     L"the search's values; without it the table's last search is paged",
     Cl::All,
     {},
     kFilterValues},
};
#undef ORVAN_PAGE_KEYS
// A row comes in the list form, which need not hold each value of the object. The whole object is
// read with service 21.
constexpr Key kPageItem[] = {{L"bo", Ty::Object, Use::Optional, nullptr, L"a row in the list form"}};
// Shared by services 45 and 46. "anzahl" counts the whole list and not the page, so a caller can
// size its scroll bar from it. The page's own size is the difference of the indices: "startidx" 20
// and "endidx" 40 come with 20 rows. The answered indices are the ones to go by, since they
// describe what was delivered and not what was asked for.
constexpr Key kPageReply[] = {
    {L"anzahl", Ty::Int32, Use::Optional, nullptr, L"the rows of the whole list"},
    {L"startidx", Ty::Int32, Use::Optional, nullptr, L"the first row answered"},
    {L"endidx", Ty::Int32, Use::Optional, nullptr, L"the row after the last one answered"},
    {L"liste", Ty::Sequence, Use::Optional, nullptr, L"the page's rows", Cl::All, {}, kPageItem},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether the list was read"},
};

// Shared by services 51 and 52. Whether there was a change is told by "reload"; "return" is true
// in either case and says nothing about it. "timestamp" is there only after a change, so its
// absence is a normal answer.
constexpr Key kReloadReply[] = {
    {L"timestamp", Ty::String, Use::Optional, nullptr, L"the latest change time, when a change was found"},
    {L"reload", Ty::Bool, Use::Optional, nullptr, L"whether a table changed since this process last looked"},
    {L"return", Ty::Bool, Use::Optional, nullptr, L"true"},
};
// The two components that service 61 compares. They are named by kid, whereas the bases that
// decide the answer are found from them.
constexpr Key kEdgeExchangeKeys[] = {
    {L"id_abstandshalter", Ty::Kid, Use::Reported, nullptr, L"the spacer's kid"},
    {L"id_sekundaerdichtung", Ty::Kid, Use::Reported, nullptr, L"the secondary seal's kid"},
};
// Not a report of success: false is the answer when one of the two bases does not allow the
// exchange.
constexpr Key kEdgeExchangeReply[] = {
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"whether both bases allow the exchange"}};

// The tail every product-controller reply ends with.
#define ORVAN_CONTROLLER_TAIL                                                                               \
  {L"with_error", Ty::Bool, Use::Optional, nullptr, L"whether the error log holds messages"},               \
      {L"errorlog", Ty::Sequence, Use::Optional, nullptr, L"the error log's messages, when there are any"}, \
      {L"valid", Ty::Bool, Use::Optional, nullptr, L"whether the answer holds"}, {                          \
    L"return", Ty::Bool, Use::Optional, nullptr, L"true"                                                    \
  }

// Service 55's pairs.
constexpr Key kDuplikat[] = {
    {L"lieferant_kurzbez", Ty::String, Use::Optional, nullptr, L"the supplier's short name"},
    {L"produkt_1_bez", Ty::String, Use::Optional, nullptr, L"the first product's short name"},
    {L"produkt_1_aktiv", Ty::Bool, Use::Optional, nullptr, L"whether the first product is active"},
    {L"produkt_2_bez", Ty::String, Use::Optional, nullptr, L"the second product's short name"},
    {L"produkt_2_aktiv", Ty::Bool, Use::Optional, nullptr, L"whether the second product is active"},
};
// The reply of service 55, which reads no request. A missing list and an empty one differ: the
// list is left out when a product could not be read, as a partial comparison would hide pairs. The
// controller tail follows the service's own keys, which is why the macro stands last without a
// comma behind it.
constexpr Key kDuplikatReply[] = {
    {L"produktduplikatliste",
     Ty::Sequence,
     Use::Optional,
     nullptr,
     L"the pairs of one supplier's products with the same build-up, \"produktduplikat\" items; left out when a "
     L"product could not be read",
     Cl::All,
     {},
     kDuplikat},
    ORVAN_CONTROLLER_TAIL};

// Service 57's input, items and reply.
constexpr Key kDickenKeys[] = {
    {L"id_lieferant", Ty::Kid, Use::Optional, nullptr,
     L"the one supplier to look at; absent (or not a Kid): every supplier"},
    {L"kid", Ty::Kid, Use::Optional, nullptr, L"the glass asked for; absent (or not a Kid): none"},
    {L"dicke", Ty::Double, Use::Optional, L"0.0", L"the thickness asked for (mm); absent (or not a Double): 0.0"},
};
// One item per pane and not per product, so a product with two such panes appears twice. The names
// stand in for kids, which makes the list readable without further lookups.
constexpr Key kGlasDicke[] = {
    {L"lieferant_kurzbez", Ty::String, Use::Optional, nullptr, L"the supplier's short name"},
    {L"gld_produkt_key", Ty::String, Use::Optional, nullptr, L"the product's short name"},
    {L"gld_glas_key", Ty::String, Use::Optional, nullptr, L"the short name of the pane's glass"},
    {L"gld_dicke", Ty::Double, Use::Optional, nullptr, L"the pane's thickness"},
};
// The reply of service 57. Two kinds of panes share the list: those with the glass and thickness
// asked for, and those whose thickness their glass does not offer. The second kind can appear even
// when no "kid" was sent. An item does not say which kind it is; a caller can tell by comparing
// "gld_dicke" with the thickness it sent.
constexpr Key kDickenReply[] = {
    {L"glas_dickenliste",
     Ty::Sequence,
     Use::Optional,
     nullptr,
     L"the panes that use the glass in the thickness asked for, or a thickness their glass does not offer, "
     L"\"gld_glas_dicke\" items; left out when the suppliers could not be found",
     Cl::All,
     {},
     kGlasDicke},
    ORVAN_CONTROLLER_TAIL};

// Service 34's request, nodes and standard products, and service 43's request and reply.
constexpr Key kTreeKeys[] = {
    {L"path", Ty::String, Use::Reported, L"\\",
     L"mode \"1\": the group's path as a node's \"path\" shows it (its first element stands for the root); "
     L"empty, the separator alone or a path without separator: the root group"},
    {L"param1", Ty::String, Use::Reported, L"0",
     L"the mode: \"0\" the tree, \"1\" the standard products of one group, \"2\" the tree with the root's "
     L"standard products, \"3\" the tree with every group's standard products"},
};
// Used in two places of service 34's reply, below a node and at the top level for mode "1". It
// stands before both, because an array has to be declared before another can refer to it.
constexpr Key kTreeProdukt[] = {
    {L"stdpdkey", Ty::String, Use::Optional, nullptr, L"the standard product's short name"},
    {L"stdpdbez", Ty::String, Use::Optional, nullptr, L"its long name"},
    {L"likey", Ty::String, Use::Optional, nullptr, L"the short name of its template product's supplier"},
    {L"pdkey", Ty::String, Use::Optional, nullptr, L"the short name of its template product"},
};
// A node of the tree. Its own "treeliste" holds nodes of the same layout, but the array cannot
// name itself as nested keys, so the recursion is told in the text and the description stops after
// one level. The "path" of a node is what a later call with mode "1" sends back to get that
// group's products.
constexpr Key kTreeNode[] = {
    {L"bez", Ty::String, Use::Optional, nullptr, L"the group's text"},
    {L"path", Ty::String, Use::Optional, nullptr, L"the group's path, for mode \"1\""},
    {L"produktliste", Ty::Sequence, Use::Optional, nullptr,
     L"modes \"2\" (the root) and \"3\": the group's active standard products with an active template product "
     L"(at most 200, by short name), \"produkt\" items; left out when it has none",
     Cl::All, {}, kTreeProdukt},
    {L"treeliste", Ty::Sequence, Use::Optional, nullptr, L"the group's children, \"node\" items, when it has any"},
};
// The reply of service 34 depends on "param1". Modes "0", "2" and "3" answer "treeliste" with the
// root as its single item, and mode "1" answers "produktliste" without a tree. With missing
// settings, a missing tree or an unknown path, "return" is false and "valid" is absent, so
// "return" is to be read first. An unknown mode is told by "valid" instead.
constexpr Key kTreeReply[] = {
    {L"treeliste", Ty::Sequence, Use::Optional, nullptr,
     L"modes \"0\", \"2\" and \"3\": the root group with its subtree, one \"node\" item", Cl::All, {}, kTreeNode},
    {L"produktliste", Ty::Sequence, Use::Optional, nullptr,
     L"mode \"1\": the group's standard products, \"produkt\" items; left out when it has none", Cl::All, {},
     kTreeProdukt},
    {L"valid", Ty::Bool, Use::Optional, nullptr,
     L"whether the mode is known and its query answered; left out with the settings or tree missing, or a path "
     L"that names no group"},
    {L"return", Ty::Bool, Use::Optional, nullptr,
     L"true; false alone when the user's supplier settings or their tree are missing, or the path names no group"},
};
// The request of service 43. The short name is the one that service 34 answers as "stdpdkey".
constexpr Key kStdProduktKeys[] = {
    {L"stdpdkey", Ty::String, Use::Reported, L"", L"the standard product's short name"},
};
// The reply of service 43. An inactive standard product is logged as a warning but stays valid, so
// "with_error" true can stand beside "valid" true. The decision has to be made on "valid", and the
// messages are there to explain it. The last four keys are written out instead of taken from the
// tail macro, because their texts say more for this service.
constexpr Key kStdProduktReply[] = {
    {L"likey", Ty::String, Use::Optional, nullptr,
     L"the template product's supplier's short name, when product and supplier were found"},
    {L"pdkey", Ty::String, Use::Optional, nullptr, L"the template product's short name"},
    {L"pdbez", Ty::String, Use::Optional, nullptr, L"the template product's long name"},
    {L"stdpdkey", Ty::String, Use::Optional, nullptr, L"the standard product's short name"},
    {L"stdpdbez", Ty::String, Use::Optional, nullptr, L"the standard product's long name"},
    {L"with_error", Ty::Bool, Use::Optional, nullptr, L"whether the error log holds messages"},
    {L"errorlog", Ty::Sequence, Use::Optional, nullptr,
     L"the messages: not found, not active (a warning), template product or supplier not found"},
    {L"valid", Ty::Bool, Use::Optional, nullptr,
     L"whether standard product, template product and supplier were found (an inactive one stays valid)"},
    {L"return", Ty::Bool, Use::Optional, nullptr, L"true"},
};

// Service 58's messages and reply.
constexpr Key kVerbundMeldung[] = {
    {L"lieferant_kurzbez", Ty::String, Use::Optional, nullptr, L"the laminated glass's supplier's short name"},
    {L"gvm_glas_key", Ty::String, Use::Optional, nullptr, L"the laminated glass's short name"},
    {L"gvm_glas_dicke", Ty::Double, Use::Optional, nullptr, L"the laminated thickness whose layer was repaired"},
    {L"gvm_glas_meldung", Ty::String, Use::Optional, nullptr, L"the repair, as a text of the current language"},
};
// The reply of service 58, which changes stored data. As the corrections run in one transaction,
// the repairs listed are those that were committed. An entirely empty reply, without even the
// tail, means that nothing was stored, so a caller must not take a missing "return" for success.
constexpr Key kVerbundReply[] = {
    {L"glas_verbundaufbau_meldung_liste",
     Ty::Sequence,
     Use::Optional,
     nullptr,
     L"one \"gvm_glas_verbundaufbau_meldung\" per repair, in the order of the repairs; the whole reply is empty "
     L"when an update or the commit failed (nothing was changed)",
     Cl::All,
     {},
     kVerbundMeldung},
    ORVAN_CONTROLLER_TAIL};

// Service 59's article key and what the business server answers of the article.
constexpr Key kArtikelKeys[] = {{L"key", Ty::String, Use::Logged, nullptr,
                                 L"the article's key at the business server (an empty key is asked too)"}};
// The reply of service 59. The three article values can be missing when the server did not answer
// them, and "valid" tells whether there was an article at all. The tail is spelled out since
// "valid" has a narrower meaning here than in the shared macro.
constexpr Key kArtikelReply[] = {
    {L"kurzbezeichnung", Ty::String, Use::Optional, nullptr, L"the article's designation, when the server answered it"},
    {L"ekpreis", Ty::Currency, Use::Optional, nullptr, L"the purchase price"},
    {L"verschnittsatz", Ty::Double, Use::Optional, nullptr, L"the waste rate"},
    {L"with_error", Ty::Bool, Use::Optional, nullptr, L"whether the error log holds messages"},
    {L"errorlog", Ty::Sequence, Use::Optional, nullptr, L"the error log's messages, when there are any"},
    {L"valid", Ty::Bool, Use::Optional, nullptr, L"whether the article was answered"},
    {L"return", Ty::Bool, Use::Optional, nullptr, L"true"},
};

// Service 29's request (every key it reads; docs/evaluation.md describes them) and reply. The request's
// own reader names a missing or mistyped key in the reply's "errorlog" ("valid" false).
constexpr Key kEvaluationKeys[] = {
    {L"lieferant", Ty::String, Use::Optional, nullptr, L"required: the supplier's short name"},
    {L"produkt", Ty::String, Use::Optional, nullptr, L"required: the product's short name"},
    {L"mass1", Ty::Double, Use::Optional, nullptr, L"required: the first dimension, mm"},
    {L"mass2", Ty::Double, Use::Optional, nullptr, L"required: the second dimension, mm"},
    {L"bindata", Ty::Bool, Use::Optional, L"false", L"answer the output as an archive"},
    {L"nachkommastellen", Ty::Int32, Use::Optional, L"2", L"the decimals of the total material price"},
    {L"glaspreiszuschlagart", Ty::Int32, Use::Optional, L"0",
     L"the glass-price surcharge kind: 1 fixed amount, 2 percentage, 3 and 4 per m2, 5 and 6 whole price"},
    {L"scheiben", Ty::Sequence, Use::Optional, nullptr, L"the panes, each an item \"scheibe\""},
    // The components, surcharges and muntins a priced unit names.
    {L"gasfuellung", Ty::String, Use::Optional, L"\"\"", L"the gas filling's short name"},
    {L"abstandshalter", Ty::String, Use::Optional, L"\"\"", L"the spacer bar's short name"},
    {L"abstandshalterfarbe", Ty::String, Use::Optional, L"\"\"", L"the spacer's colour key"},
    {L"sekundaerdichtung", Ty::String, Use::Optional, L"\"\"", L"the secondary seal's short name"},
    {L"dichtungsart", Ty::String, Use::Optional, L"\"\"", L"the seal's surcharge entry key"},
    {L"glaspreiszuschlag", Ty::Currency, Use::Optional, L"0", L"the glass-price surcharge amount"},
    {L"energiemautmenge", Ty::Double, Use::Optional, L"0", L"the quantity energy and toll are multiplied by"},
    {L"modellnummer", Ty::Int32, Use::Optional, L"0", L"the shape model number; 0 no model"},
    {L"sprossen", Ty::Sequence, Use::Optional, nullptr, L"the inner glazing bars, each an item \"sprosse\""},
    // The rest of what the request's reader takes.
    {L"glasstufenverbund", Ty::String, Use::Optional, L"\"\"", L"the stepped-glass compound's short name"},
    {L"randeinfaerbung", Ty::String, Use::Optional, L"\"\"", L"the edge colouring's short name"},
    {L"kantenbearbeitung", Ty::String, Use::Optional, L"\"\"", L"the edge work's short name"},
    {L"kantenmenge", Ty::Double, Use::Optional, L"0", L"the edge-length quantity"},
    {L"materialart", Ty::Int32, Use::Optional, L"1", L"the material kind (working times)"},
    {L"montageart", Ty::Int32, Use::Optional, L"1", L"the mounting kind (working times)"},
    {L"fensterform", Ty::Int32, Use::Optional, L"1", L"the window shape (working times)"},
    {L"fib", Ty::Bool, Use::Optional, L"false", L"the FIB flag (working times)"},
    {L"glaspreiszuschlagsatz", Ty::Double, Use::Optional, L"0", L"the glass-price surcharge percentage (kind 2)"},
    {L"modellzuschlagsatz", Ty::Double, Use::Optional, L"0",
     L"the model surcharge percentage; not 0: used instead of the model table"},
    {L"sprossenpreismodus", Ty::Int32, Use::Optional, L"0", L"the muntin price mode (0, 1, 2, 5)"},
    {L"sprossenzuschlagpreis", Ty::Currency, Use::Optional, L"0", L"the muntin surcharge amount"},
    {L"sprossenzuschlagsatz", Ty::Double, Use::Optional, L"0", L"the muntin surcharge percentage"},
    {L"sprossenmodellzuschlagsatz", Ty::Double, Use::Optional, L"0", L"the muntin model surcharge percentage"},
    {L"druckausgleich", Ty::Bool, Use::Optional, L"false", L"pressure equalisation"},
    {L"stufenglas", Ty::Bool, Use::Optional, L"false", L"stepped glass"},
    {L"szrbreiten", Ty::Sequence, Use::Optional, nullptr, L"the cavity widths, mm, each a Double \"breite\""},
    {L"stufen", Ty::Sequence, Use::Optional, nullptr, L"the steps of a stepped glass, each an item \"stufe\""},
};
// The reply of service 29 has two forms, chosen by the request's "bindata". Without it the price
// stands in "gesamtmaterialpreis", rounded to "nachkommastellen" places, 2 unless the request says
// otherwise. With it the output stands in "binarchive" and the price key is not filled. The
// working times depend on the price: without a material price there is no "zeitenliste" in the
// answer.
constexpr Key kEvaluationReply[] = {
    {L"gesamtmaterialpreis", Ty::Currency, Use::Optional, nullptr,
     L"the total material price, rounded to the request's decimals, after the rest of the price chain "
     L"(docs/evaluation.md), without \"bindata\""},
    {L"bindata", Ty::Bool, Use::Optional, nullptr, L"true when the output is answered as an archive"},
    {L"binarchive", Ty::Blob, Use::Optional, nullptr, L"the output's archive, with \"bindata\""},
    {L"zeitenliste", Ty::Sequence, Use::Optional, nullptr,
     L"the working times, items \"glaszeit\" (\"zeit\", \"platz\"), only after a material price"},
    ORVAN_CONTROLLER_TAIL};

// The glazing-bar services' requests, items and replies.
constexpr Key kSprosseFarbe[] = {
    {L"sprossefarbe_rgbrot", Ty::Int32, Use::Optional, L"0", L"the red part (0 to 255)"},
    {L"sprossefarbe_rgbblau", Ty::Int32, Use::Optional, L"0", L"the blue part"},
    {L"sprossefarbe_rgbgruen", Ty::Int32, Use::Optional, L"0", L"the green part"},
    {L"sprossefarbe_ral", Ty::String, Use::Optional, nullptr, L"the RAL text"},
};
// Shared by services 47 and 48. The switches decide which colour keys matter. With
// "sprossenfarbe_changed" the colours come from "sprossenfarben" and not from the master data.
// With "take_absthfarbe" the name is taken from "sys_afkey", otherwise from "sys_sprfarbekey".
// When the spacer's colour is compared, "ahkey" and "afkey" are needed as well, although they are
// marked optional. A cavity width of 0.0 for cavity 2 or 3 means that there is no such cavity.
constexpr Key kSprossenRequest[] = {
    {L"likey", Ty::String, Use::Logged, nullptr, L"the supplier's short name"},
    {L"sys_sprkey", Ty::String, Use::Logged, nullptr, L"the system bar's short name"},
    {L"sprossenfarbe_changed", Ty::Bool, Use::Optional, L"false",
     L"the colour values come from \"sprossenfarben\", not from the master data"},
    {L"take_absthfarbe", Ty::Bool, Use::Optional, L"false", L"the bar takes the spacer's colour"},
    {L"sys_afkey", Ty::String, Use::Optional, nullptr, L"the colour's short name, with \"take_absthfarbe\""},
    {L"sys_sprfarbekey", Ty::String, Use::Optional, nullptr, L"the colour's short name, without it"},
    {L"sys_sprfarbeaussen", Ty::String, Use::Optional, nullptr, L"the outer system colour's short name"},
    {L"sys_sprfarbeinnen", Ty::String, Use::Optional, nullptr, L"the inner system colour's short name"},
    {L"ahkey", Ty::String, Use::Optional, nullptr,
     L"the spacer's short name; needed when the spacer's colour is compared (missing then: "
     L"\"APF_ERR_MISSING_XVALUE\" in the log, the colour not taken)"},
    {L"afkey", Ty::String, Use::Optional, nullptr, L"the spacer colour's key; needed as \"ahkey\""},
    {L"sys_sprlagekey", Ty::String, Use::Optional, nullptr,
     L"the bar position's short name; empty: the bar's default position"},
    {L"szrdicke1", Ty::Double, Use::Optional, L"0.0", L"the width of cavity 1 (mm)"},
    {L"szrdicke2", Ty::Double, Use::Optional, L"0.0", L"the width of cavity 2; 0.0: none"},
    {L"szrdicke3", Ty::Double, Use::Optional, L"0.0", L"the width of cavity 3; 0.0: none"},
    {L"lang1", Ty::String, Use::Optional, nullptr, L"the first print language; empty: the current language"},
    {L"lang2", Ty::String, Use::Optional, nullptr, L"the second print language; empty: none"},
    {L"sprbemerkung", Ty::String, Use::Optional, nullptr, L"a remark"},
    {L"sprossenfarbe_bez", Ty::String, Use::Optional, nullptr, L"the colour's description, when changed"},
    {L"sprossenfarben", Ty::Sequence, Use::Optional, nullptr,
     L"one or two \"sprossefarbe\" items, outer colour first; needed when changed (missing: the reply ends "
     L"without its tail)",
     Cl::All, {}, kSprosseFarbe},
};
// The bar as services 47 and 49 complete it. Several keys appear only when they have content: the
// second language's texts, the price group, and thickness and order code per cavity. A missing
// "sprdickeszr2" thus means that no thickness fits there, or that there is no cavity 2.
// "sprresultflag" sums the cavities up, and 0 says that the bar fits nowhere, though the item
// itself is still answered.
constexpr Key kSprosse[] = {
    {L"likey", Ty::String, Use::Optional, nullptr, L"the supplier's short name"},
    {L"sprkey", Ty::String, Use::Optional, nullptr, L"the bar's short name"},
    {L"sprbez", Ty::String, Use::Optional, nullptr, L"the bar's name"},
    {L"sprtext", Ty::String, Use::Optional, nullptr, L"the bar's text in print language 1"},
    {L"sprtext2", Ty::String, Use::Optional, nullptr, L"in print language 2, when there is one"},
    {L"sprfarbepreisgruppe", Ty::String, Use::Optional, nullptr, L"the colour's price group, when it has one"},
    {L"sprfarbekey", Ty::String, Use::Optional, nullptr, L"the bar colour's key"},
    {L"sprfarbebez", Ty::String, Use::Optional, nullptr, L"the bar colour's designation"},
    {L"sys_sprkey", Ty::String, Use::Optional, nullptr, L"the system bar's short name"},
    {L"sys_sprbreite", Ty::Double, Use::Optional, nullptr, L"the system bar's width"},
    {L"sys_sprfarbekey", Ty::String, Use::Optional, nullptr, L"the system colour's short name"},
    {L"sys_sprfarbefixed", Ty::Bool, Use::Optional, nullptr, L"true: the bar's default colour was taken"},
    {L"sys_sprfarbeaussen", Ty::String, Use::Optional, nullptr, L"the outer system colour, with separate colours"},
    {L"sys_sprfarbeinnen", Ty::String, Use::Optional, nullptr, L"the inner system colour, with separate colours"},
    {L"sys_sprlagekey", Ty::String, Use::Optional, nullptr, L"the position's short name"},
    {L"sprlagebez", Ty::String, Use::Optional, nullptr, L"the position's name"},
    {L"sprlagetext", Ty::String, Use::Optional, nullptr, L"the position's text in print language 1"},
    {L"sprlagetext2", Ty::String, Use::Optional, nullptr, L"in print language 2, when there is one"},
    {L"sprdickeszr1", Ty::Double, Use::Optional, nullptr, L"the bar thickness for cavity 1, when one fits"},
    {L"sprbestell1", Ty::String, Use::Optional, nullptr, L"its order code"},
    {L"sprdickeszr2", Ty::Double, Use::Optional, nullptr, L"the same for cavity 2"},
    {L"sprbestell2", Ty::String, Use::Optional, nullptr, L"its order code"},
    {L"sprdickeszr3", Ty::Double, Use::Optional, nullptr, L"the same for cavity 3"},
    {L"sprbestell3", Ty::String, Use::Optional, nullptr, L"its order code"},
    {L"sprresultflag", Ty::Int32, Use::Optional, nullptr, L"the cavities that take the bar (1 to 7); 0: it does not fit"},
    {L"sprbemerkung", Ty::String, Use::Optional, nullptr, L"the remark"},
    {L"sprossenfarbe_changed", Ty::Bool, Use::Optional, nullptr, L"the colour values come from the request"},
    {L"sprossenfarbe_aus_einzelfabren", Ty::Bool, Use::Optional, nullptr, L"separate outer and inner colours"},
    {L"sprfarbetext", Ty::String, Use::Optional, nullptr, L"the colour's text in print language 1"},
    {L"sprfarbetext2", Ty::String, Use::Optional, nullptr, L"in print language 2, when there is one"},
    {L"sprossenfarbe_bez", Ty::String, Use::Optional, nullptr, L"the colour's description, when it changed"},
    {L"sprossenfarben", Ty::Sequence, Use::Optional, nullptr,
     L"\"sprossefarbe\" items: the colour, and the inner colour of a two-colour bar", Cl::All, {}, kSprosseFarbe},
};
// Shared by services 47 and 49, which reach the same result from different requests. "sprosse" is
// left out when a part was not found, and the reason is then in "errorlog" of the tail.
constexpr Key kSprosseReply[] = {
    {L"sprosse", Ty::Item, Use::Optional, nullptr, L"the completed bar, when everything was found", Cl::All, {},
     kSprosse},
    ORVAN_CONTROLLER_TAIL};
// The reply of service 48. Its "sprosse" is not the completed bar of kSprosseReply but the request
// in exchange form, under the same key name. The two must not be mixed up: this one is meant to be
// sent on to service 49.
constexpr Key kSprossenRequestReply[] = {
    {L"sprosse", Ty::Item, Use::Optional, nullptr,
     L"the bar request in its own exchange form (for service 49; platform/panecore/README.md)"},
    ORVAN_CONTROLLER_TAIL};
// The request of service 49: the "sprosse" item of service 48's reply, passed on as it came.
// Together the two calls do what service 47 does in one, with the request in the caller's hands in
// between.
constexpr Key kSprosseFromItem[] = {
    {L"sprosse", Ty::Item, Use::Logged, nullptr, L"a bar request as service 48 answered it"},
};
// The request of service 50. Both numbers are optional and 0 stands for none. With "sprnr" set and
// "sprfarbenr" 0, the colours come from the mapping of the bar itself.
constexpr Key kMapSprosseKeys[] = {
    {L"sprnr", Ty::Int32, Use::Optional, L"0", L"the external bar number; 0: none"},
    {L"sprfarbenr", Ty::Int32, Use::Optional, L"0", L"the external colour number; 0: the bar mapping's colours"},
};
// The mapped keys have the names that kSprossenRequest uses for the bar and its colours, so they
// can be carried over into a request for service 47 or 48. The inner and outer colours appear just
// when the mapping has them.
constexpr Key kMapSprosseItem[] = {
    {L"sys_sprkey", Ty::String, Use::Optional, nullptr, L"the mapped system bar's short name"},
    {L"sys_sprbreite", Ty::Double, Use::Optional, nullptr, L"its width"},
    {L"sys_sprfarbekey", Ty::String, Use::Optional, nullptr, L"the mapped system colour"},
    {L"sys_sprfarbeinnen", Ty::String, Use::Optional, nullptr, L"the mapped inner colour, when found"},
    {L"sys_sprfarbeaussen", Ty::String, Use::Optional, nullptr, L"the mapped outer colour, when found"},
};
// The reply of service 50. The mapped keys stand inside "sprosse" and the outcome stands beside it
// in the tail.
constexpr Key kMapSprosseReply[] = {
    {L"sprosse", Ty::Item, Use::Optional, nullptr, L"the system keys", Cl::All, {}, kMapSprosseItem},
    ORVAN_CONTROLLER_TAIL};
// The request of service 44. The three names are independent of each other, so a caller can ask
// for one text or for several at once.
constexpr Key kSystemSprossenKeys[] = {
    {L"sys_sprkey", Ty::String, Use::Optional, nullptr, L"a system bar's short name"},
    {L"sys_sprfarbekey", Ty::String, Use::Optional, nullptr, L"a system colour's short name"},
    {L"sys_sprlagekey", Ty::String, Use::Optional, nullptr, L"a bar position's short name"},
};
// The answer follows the request: the first three keys belong to the bar, the next two to the
// colour and the last two to the position. A part that was not asked for is not there.
constexpr Key kSystemSprossen[] = {
    {L"sys_sprkey", Ty::String, Use::Optional, nullptr, L"the system bar's short name"},
    {L"sys_sprbez", Ty::String, Use::Optional, nullptr, L"its name"},
    {L"sys_sprbreite", Ty::Double, Use::Optional, nullptr, L"its width"},
    {L"sys_sprfarbekey", Ty::String, Use::Optional, nullptr, L"the system colour's short name"},
    {L"sys_sprfarbebez", Ty::String, Use::Optional, nullptr, L"its name"},
    {L"sys_sprlagekey", Ty::String, Use::Optional, nullptr, L"the position's short name"},
    {L"sys_sprlagebez", Ty::String, Use::Optional, nullptr, L"its name"},
};
// The reply of service 44, with the texts in one item and the shared controller tail after it.
constexpr Key kSystemSprossenReply[] = {
    {L"sprosse", Ty::Item, Use::Optional, nullptr, L"what was asked for", Cl::All, {}, kSystemSprossen},
    ORVAN_CONTROLLER_TAIL};

// The class numbers of the registry that the service accepts, and those of the paged routes.
std::vector<int> RegistryClassNumbers(int service) {
  // Goes through the registry and keeps the rows that accept the service, in the registry's order.
  // The descriptions hold the address of this function and not its result, so the registry is read
  // when the numbers are asked for. A class added to the registry thereby appears in the
  // descriptions without a change here. The result is empty when no row accepts the service.
  std::vector<int> numbers;
  for (const V_GlasBoClass& row : V_GlasBoClassRegistry::Classes()) {
    if (row.Accepts(service)) numbers.push_back(row.classNr);
  }
  return numbers;
}

using D = V_ServiceDescription;
// A description names the purpose, the request keys, the reply keys and, for services that take a
// class number, the function that lists the accepted ones. An empty {} stands for a request
// without keys. The descriptions are constants of their own, so that two entries of the table can
// use the same one.
const D kGetUserByName{L"the user of the short name \"u_name\"", kUserName, kUserReply};
const D kGetUserById{L"the user of the kid \"u_id\"", kUserId, kUserReply};
const D kGetUserIdList{L"the kids of all users", {}, kIdListReply};
const D kInsertUser{L"inserts a user", kUserWrite, kBRet};
// "b_ret" true does not prove that the user was there, for the update as for the delete below. A
// caller that has to know asks service 2 first.
const D kUpdateUser{L"updates the user \"u_id\" (true also when there is none)", kUserWrite, kBRet};
const D kDeleteUser{L"deletes the user \"u_id\" (true also when there is none)", kUserId, kBRet};
// Repeating the call is harmless but does not switch users: a user prepared before is kept, and
// the answer is true all the same.
const D kInitUserLocks{L"prepares the user lock control (true also while a user prepared before is kept)", kLockKeys,
                       kBRet};
const D kLockUser{L"takes the user's shared lock", kLockKeys, kLockReply};
const D kUnlockUser{L"releases the user's lock", kLockKeys, kBRet};
// Speaks of this process only. Locks that other processes hold are asked for with service 13.
const D kHasUserLock{L"whether this process holds user locks", kLockKeys, kBRet};
const D kSetUserLockExclusive{L"makes the user's lock exclusive or shared", kLockExclusiveKeys, kBRet};
const D kIsUserLockExclusive{L"whether the user's lock is exclusive", kLockKeys, kBRet};
const D kGetLockedUserIds{L"the kids of the users whose locks other processes hold", kLockKeys, kIdListReply};
// A second open replaces the first, so a caller needs no service 15 in between.
const D kOpenDatabase{L"opens the database (a connection still open is closed first)", kOpenKeys, kBRet};
const D kCloseDatabase{L"empties the list cache and closes the database", {}, kBRet};
const D kAcknowledge{L"answers true", {}, kBRet};
const D kRegisterDefs{L"registers every table definition, making the missing tables", {}, kBRet};
const D kDefArchive{L"the table names", {}, kArchiveReply};
// From here to the supplier delete the accepted classes come from the registry, asked per service.
// The same function serves them all, because the service number is its argument, and a class may
// be listed by service 19 yet refused by service 23.
const D kGetBOList{L"the objects of a class", kListKeys, kListReply, &RegistryClassNumbers};
const D kGetBOListByExample{L"the objects that match an example", kExampleKeys, kListReply, &RegistryClassNumbers};
const D kGetBO{L"one object by \"kid\" or \"kurzbez\"", kGetKeys, kObjectReply, &RegistryClassNumbers};
const D kFindBO{L"the first object that matches an example", kExampleKeys, kObjectReply, &RegistryClassNumbers};
const D kInsertBO{L"inserts an object", kInsertKeys, kBRet, &RegistryClassNumbers};
const D kUpdateBO{L"updates the stored object \"kid\" from \"bo\"", kUpdateKeys, kBRet, &RegistryClassNumbers};
const D kDeleteBO{L"deletes the stored object \"kid\"", kDeleteKeys, kBRet, &RegistryClassNumbers};
const D kExistsBO{L"whether another object matches the example", kExistsKeys, kExistsReply, &RegistryClassNumbers};
const D kGlasKurzBez{L"short names and kids of a supplier's active glasses", kKurzBezKeys, kKurzBezReply,
                     &RegistryClassNumbers};
// Several tables are emptied for one supplier, so the transaction is what keeps a failure halfway
// from leaving part of the data behind.
const D kDeleteLieferant{L"deletes a supplier with all its master data, in one transaction", kSupplierDeleteKeys, kBRet,
                         &RegistryClassNumbers};
const D kSchemaStep{L"runs one named schema step", kStepKeys, kStepReply};
const D kDataStep{L"runs one named data step", kDataStepKeys, kStepReply};
// The two paged services take their class numbers from another function than the generic ones, as
// the set of classes with a paged list is kept separately from the registry.
const D kPaged{L"a page of a class's list", kPagedKeys, kPageReply, &VGlasQueryClassNumbers};
const D kQuery{L"a page of a class's search", kQueryKeys, kPageReply, &VGlasQueryClassNumbers};
// This and the next description belong to one operation, CheckReload. What differs is the flag in
// the table entry: false for the full look at the tables, true for the quick look at the change
// times.
const D kFullReload{L"whether any table changed since this process first looked (every table)", {}, kReloadReply};
const D kQuickReload{L"whether any table changed since this process first looked (the change times)", {}, kReloadReply};
// No request keys, but the reply of a named upgrade step, so a host can treat the result like that
// of services 32 and 33.
const D kRecreateViews{L"drops the overview views and creates them again", {}, kStepReply};
const D kProduktDuplikate{L"the pairs of products of one supplier whose build-up is the same", {}, kDuplikatReply};
const D kArtikelPreise{
    L"an article's price and waste rate from the business server (\"s_versionid\" of service 14 "
    L"is the connection text)",
    kArtikelKeys, kArtikelReply};
const D kEvaluation{L"the material price and the working times of one insulating-glass unit (the business server "
                    L"prices sandwich articles)",
                    kEvaluationKeys, kEvaluationReply};
const D kGlasDicken{L"the product panes that use a glass in a thickness, or a thickness their glass does not offer",
                    kDickenKeys, kDickenReply};
const D kStdProduktTree{L"the tree of product groups of the user's supplier settings and their standard products",
                        kTreeKeys, kTreeReply};
const D kExistsStdProdukt{L"checks a standard product by its short name: its template product and supplier",
                          kStdProduktKeys, kStdProduktReply};
const D kVerbundKorrektur{L"corrects the layers of every laminated glass to its own supplier's glasses and interlayers, "
                          L"in one transaction",
                          {}, kVerbundReply};
const D kEdgeExchange{L"whether the edge seal of a spacer and a secondary seal may be exchanged", kEdgeExchangeKeys,
                      kEdgeExchangeReply};
// The request of service 30. "prkid" is the one key it cannot do without. The product description
// stands at the top level and not below "produkt", so the contents of such an item have to be laid
// out there. Missing parts are no error, they just lead to fewer items to check, and so a short
// message list can also come from a thin description.
constexpr Key kCheckUpKeys[] = {
    {L"prkid", Ty::Kid, Use::Required, nullptr, L"the product rule to check against"},
    {L"extern", Ty::Bool, Use::Optional, L"false", L"also run the rule's external validators, after the first list"},
    // The product description at the top level, laid out as "produkt": what is missing makes no
    // check-up items.
    {L"pdkey", Ty::String, Use::Optional, nullptr, L"the product's short name"},
    {L"pdbez", Ty::String, Use::Optional, nullptr, L"the product's name"},
    {L"eigenschaften", Ty::Item, Use::Optional, nullptr, L"the product's properties"},
    {L"technischewerte", Ty::Item, Use::Optional, nullptr, L"the technical values"},
    {L"randverbund", Ty::Item, Use::Optional, nullptr, L"the edge seal, with \"tecw_psi\""},
    {L"stufenglas", Ty::Item, Use::Optional, nullptr, L"the stepped glass, edge colouring and edge work"},
    {L"scheibenaufbau", Ty::Sequence, Use::Optional, nullptr,
     L"panes and cavities in build-up order (positions 0 to 6; further ones make no items)"},
};
// "b_ret" tells whether the request was complete and not whether the product passed. A rule that
// is missing or inactive gives "b_ret" true without "prresult", while an active rule gives the
// list. The findings themselves have to be read from the entries.
constexpr Key kCheckUpReply[] = {
    {L"prresult", Ty::Sequence, Use::Optional, nullptr,
     L"the messages of the validators whose condition holds, \"entry\" items; only when an active rule was found"},
    {L"b_ret", Ty::Bool, Use::Optional, nullptr, L"false when \"prkid\" is missing, true otherwise"},
};
const D kProduktCheckUp{L"a product description checked against a product rule", kCheckUpKeys, kCheckUpReply};
const D kSystemSprossenTexte{L"the keys, names and width of a system bar, a system colour and a bar position",
                             kSystemSprossenKeys, kSystemSprossenReply};
const D kCompleteSprosse{L"completes a glazing-bar request: bar, colours, position, thickness per cavity",
                         kSprossenRequest, kSprosseReply};
const D kPrepareSprossenRequest{L"reads a glazing-bar request and answers it for service 49", kSprossenRequest,
                                kSprossenRequestReply};
const D kCompleteSprosseFromItem{L"completes a glazing-bar request that service 48 answered", kSprosseFromItem,
                                 kSprosseReply};
const D kMapSprosse{L"the system keys of an external bar number and colour number", kMapSprosseKeys,
                    kMapSprosseReply};

// Services 36, 38 and 31: the product by supplier and product kid, the request from "requestprodukt".
constexpr Key kProduktIdKeys[] = {
    {L"likid", Ty::Kid, Use::Logged, nullptr, L"the supplier's kid"},
    {L"pdkid", Ty::Kid, Use::Logged, nullptr, L"the product's kid"},
    {L"requestprodukt", Ty::Item, Use::Optional, nullptr,
     L"the product request in its exchange form; without it, or when the request cannot read it, the call answers "
     L"\"valid\" false (no message of its own); service 36 also reads its Int32 \"rqp_setrandvbvorgabe\" (the "
     L"edge-seal default: 1 the exchange, 2 \"avarresult\" 2, above 2 \"avardetail\" with the value)"},
};
// The reply of service 36. "produkt" is left out after a failed check, so its presence already
// tells the outcome that the tail's "valid" confirms. "avarresult" 1 says that the exchange in
// "randvar" is complete, and "avardetail" says what it holds. A request that sets its own
// edge-seal default can get the values 2 or above in these keys instead.
constexpr Key kProduktDatenReply[] = {
    {L"produkt", Ty::Item, Use::Optional, nullptr,
     L"the checked product (construction calls: its construction data); left out when the check failed"},
    {L"avardetail", Ty::Int32, Use::Optional, nullptr, L"what the edge-seal exchange holds (2 or 3), or the default"},
    {L"avarresult", Ty::Int32, Use::Optional, nullptr, L"whether the edge-seal exchange is complete (1) or not (0)"},
    {L"randvar", Ty::Item, Use::Optional, nullptr, L"the edge-seal exchange: the bases' and colours' short names"},
    ORVAN_CONTROLLER_TAIL};
// The reply of service 38. The completed request comes back in the form in which it was sent, and
// just for calls from the construction, so other callers find the tail alone.
constexpr Key kRequestProduktReply[] = {
    {L"requestprodukt", Ty::Item, Use::Optional, nullptr,
     L"the request checked against the size limits and completed (construction calls only)"},
    ORVAN_CONTROLLER_TAIL};
// The reply of service 31, a single flag beside the tail. True means that the size check had to
// depart from the product asked for, by a follow-up product or a thicker pane.
constexpr Key kFpDatenReply[] = {
    {L"fpdaten", Ty::Bool, Use::Optional, nullptr,
     L"construction calls: whether the size check took a follow-up product or a thicker pane"},
    ORVAN_CONTROLLER_TAIL};
// The three descriptions from here on share one request and differ in how much they answer: the
// checked product, the completed request or just the flag of the size check.
const D kProduktDaten{L"the checked product description of a request", kProduktIdKeys, kProduktDatenReply};
const D kRequestProdukt{L"the construction's request checked against the size limits and completed", kProduktIdKeys,
                        kRequestProduktReply};
const D kFpDaten{L"the construction's size check of a request", kProduktIdKeys, kFpDatenReply};
// The request of service 42. "gpl" and "stdglas" have to be filled for a mapping to take place.
// The codes "sglas_a", "sglas_m" and "sglas_i" name their pane themselves, whereas "sglas_1" to
// "sglas_3" are placed by the standard use of the glass. For the numbers another data type is not
// refused: a "szr_a" sent as a Double counts as -1, the default, so a caller has to send an Int32
// for the width to take effect.
constexpr Key kMappingKeys[] = {
    {L"param1", Ty::String, Use::Optional, nullptr,
     L"the call mode of the product description (\"2\" adds the further data)"},
    {L"gpl", Ty::String, Use::Reported, nullptr, L"the glass price list (empty: the error reply, \"valid\" false)"},
    {L"stdglas", Ty::String, Use::Reported, nullptr,
     L"the standard-glass code of the price list (empty: the error reply, \"valid\" false)"},
    {L"sglas_a", Ty::String, Use::Optional, nullptr, L"a special-glass code for the outer pane"},
    {L"sglas_m", Ty::String, Use::Optional, nullptr, L"a special-glass code for the middle pane(s)"},
    {L"sglas_i", Ty::String, Use::Optional, nullptr, L"a special-glass code for the inner pane"},
    {L"sglas_1", Ty::String, Use::Optional, nullptr, L"a special-glass code placed by its standard use"},
    {L"sglas_2", Ty::String, Use::Optional, nullptr, L"a special-glass code placed by its standard use"},
    {L"sglas_3", Ty::String, Use::Optional, nullptr, L"a special-glass code placed by its standard use"},
    {L"randp", Ty::Int32, Use::Optional, L"-1", L"the edge-seal profile number (another type: the default)"},
    {L"randf", Ty::Int32, Use::Optional, L"0", L"the edge-profile colour number (another type: the default)"},
    {L"szr_a", Ty::Int32, Use::Optional, L"-1", L"the width of cavity 1 (another type: the default)"},
    {L"szr_i", Ty::Int32, Use::Optional, L"-1", L"the width of cavity 2 (another type: the default)"},
};
// The reply of service 42. "return" is true regardless of the outcome, and "valid" needs each step
// to succeed. "produkt" depends on whether the description was written, so the two are to be
// tested separately. The tail is spelled out for the different text of "valid".
constexpr Key kMappingReply[] = {
    {L"produkt", Ty::Item, Use::Optional, nullptr, L"the description of the mapped product, when it was written"},
    {L"with_error", Ty::Bool, Use::Optional, nullptr, L"whether the error log holds messages"},
    {L"errorlog", Ty::Sequence, Use::Optional, nullptr, L"the error log's messages, when there are any"},
    {L"valid", Ty::Bool, Use::Optional, nullptr, L"whether every step of the mapping succeeded"},
    {L"return", Ty::Bool, Use::Optional, nullptr, L"true"},
};
const D kMapProdukt{L"a glass product mapped from a standard-glass code and further external keys, described",
                    kMappingKeys, kMappingReply};

// Services 35, 40, 39, 37, 54, 56 and 60: the product by short names, the request in the call's own
// parameters (the keys of the product description "produkt" that the host sends back, and the
// request parameters "param1" (the call mode), "breite", "hoehe", "form", "flaeche", "gedreht",
// "matart", "lang1", "lang2", "erftext", "auswert", "single2d", "multifp", "konstruktion", "setavar",
// "randvar", "rv_changed", "hasstufenglas", "stg_changed", "glasstufe_form", "sch_changed",
// "tw_outofdate", "permitted_by", "permitted_at").
#define ORVAN_REQUEST_PARAMETERS                                                                             \
  {L"param1", Ty::String, Use::Optional, nullptr,                                                            \
   L"the call mode (\"2\" and \"3\" read the size; \"3\" requires \"breite\", \"hoehe\" and \"matart\"); when "        \
   L"missing, \"APF_ERR_MISSING_XVALUE\" is logged"},                                                           \
      {L"konstruktion", Ty::Bool, Use::Optional, nullptr,                                                     \
       L"whether the host calls from its construction; without it the call modes \"2\" and \"3\" are"},            \
      {L"breite", Ty::Double, Use::Optional, L"0", L"modes \"2\" and \"3\": the width in mm"},                       \
      {L"hoehe", Ty::Double, Use::Optional, L"0", L"modes \"2\" and \"3\": the height in mm"},                       \
      {L"form", Ty::Int32, Use::Optional, L"0", L"modes \"2\" and \"3\": the form code (an unknown one: 990)"},      \
      {L"flaeche", Ty::Double, Use::Optional, L"0", L"modes \"2\" and \"3\": the area in m² (0: width x height)"},  \
      {L"gedreht", Ty::Bool, Use::Optional, L"false", L"modes \"2\" and \"3\": the element is turned"},              \
      {L"matart", Ty::Int32, Use::Optional, L"1", L"the frame material (2 to 5, else 1)"},                         \
      {L"lang1", Ty::String, Use::Optional, L"", L"print language 1 (empty: the program's language)"},             \
      {L"lang2", Ty::String, Use::Optional, L"", L"print language 2"},                                             \
      {L"erftext", Ty::Bool, Use::Optional, L"false", L"the entry text is wanted"},                                \
      {L"auswert", Ty::Bool, Use::Optional, L"false", L"evaluation"},                                              \
      {L"single2d", Ty::Bool, Use::Optional, L"false", L"single 2D"},                                              \
      {L"multifp", Ty::Bool, Use::Optional, L"false", L"several frame products"},                                  \
      {L"setavar", Ty::Int32, Use::Optional, L"0", L"modes before \"3\": above 0 the proposal \"randvar\" is read"},  \
      {L"randvar", Ty::Item, Use::Optional, nullptr, L"the edge-seal proposal (the layout service 60 answers)"},   \
      {L"rv_changed", Ty::Bool, Use::Optional, L"false", L"the edge seal changed: \"randverbund\" is read"},         \
      {L"randverbund", Ty::Item, Use::Optional, nullptr, L"the edge seal as \"produkt\" has it"},                   \
      {L"hasstufenglas", Ty::Bool, Use::Optional, L"false", L"a stepped glass"},                                   \
      {L"stg_changed", Ty::Bool, Use::Optional, L"false", L"the stepped glass changed: \"stufenglas\" is read"},     \
      {L"glasstufe_form", Ty::Int32, Use::Optional, L"0", L"the step form"},                                       \
      {L"stufenglas", Ty::Item, Use::Optional, nullptr, L"the stepped glass as \"produkt\" has it"},                \
      {L"sch_changed", Ty::Bool, Use::Optional, L"false",                                                          \
       L"the panes changed: \"scheibenaufbau\", \"eigenschaften\", \"tw_outofdate\" and \"technischewerte\" are read"}, \
      {L"scheibenaufbau", Ty::Sequence, Use::Optional, nullptr, L"the panes and cavities as \"produkt\" has them"}, \
      {L"eigenschaften", Ty::Item, Use::Optional, nullptr, L"the properties as \"produkt\" has them"},              \
      {L"tw_outofdate", Ty::Bool, Use::Optional, nullptr, L"with \"sch_changed\": the technical values are out of date"}, \
      {L"technischewerte", Ty::Item, Use::Optional, nullptr, L"the technical values as \"produkt\" has them"},      \
      {L"multi_randverbund", Ty::Item, Use::Optional, nullptr, L"the edge seal of a product with several"},       \
      {L"permitted_at", Ty::String, Use::Optional, L"", L"when the special permission was granted"}, {            \
    L"permitted_by", Ty::String, Use::Optional, L"", L"who granted the special permission: not empty, errors "  \
                                                     L"of the checks no longer make the product invalid"      \
  }
// The request of services 35, 37, 40 and 60. Two short names pick the product, and the macro adds
// the shared parameters. The macro ends without a comma, so it has to be the last element or be
// followed by one.
constexpr Key kByKeysKeys[] = {
    {L"likey", Ty::String, Use::Logged, nullptr, L"the supplier's short name"},
    {L"pdkey", Ty::String, Use::Logged, nullptr, L"the product's short name"},
    ORVAN_REQUEST_PARAMETERS};
// The request of service 39. One short name takes the place of supplier and product, because a
// standard product leads to both through its template product. The parameters after it are the
// same as for the calls by two names.
constexpr Key kStdByKeyKeys[] = {
    {L"stdpdkey", Ty::String, Use::Logged, nullptr, L"the standard product's short name"},
    ORVAN_REQUEST_PARAMETERS};
// The request of services 54 and 56. The two additional switches join "erftext" of the shared
// parameters, so that entry, production and order text can be asked for one by one.
constexpr Key kTexteKeys[] = {
    {L"likey", Ty::String, Use::Logged, nullptr, L"the supplier's short name"},
    {L"pdkey", Ty::String, Use::Logged, nullptr, L"the product's short name"},
    {L"fertext", Ty::Bool, Use::Optional, L"false", L"the production text is wanted"},
    {L"bsttext", Ty::Bool, Use::Optional, L"false", L"the order text is wanted"},
    ORVAN_REQUEST_PARAMETERS};
#undef ORVAN_REQUEST_PARAMETERS
// The reply of services 35, 39 and 40. The first two keys are written before the later steps can
// fail, so "istfolgeprodukt" may stand in a reply without "produkt". "needs_permission" points to
// a way on: with "permitted_by" filled in the next request, errors of the checks no longer make
// the product invalid.
constexpr Key kByKeysReply[] = {
    {L"istfolgeprodukt", Ty::Bool, Use::Optional, nullptr,
     L"construction calls: whether the check took a follow-up product; kept when a later step fails"},
    {L"folgeproduktberechnunglog", Ty::Sequence, Use::Optional, nullptr,
     L"construction calls, when the check took a follow-up product: how it came about, \"entry\" items"},
    {L"produkt", Ty::Item, Use::Optional, nullptr,
     L"the completed product (construction calls: its construction data); left out when the call failed"},
    {L"needs_permission", Ty::Bool, Use::Optional, nullptr,
     L"the checks logged an error and the request has no special permission"},
    ORVAN_CONTROLLER_TAIL};
// The reply of service 37. It returns the request and not the product, with the component keys
// already taken into it, in the key that services 31, 36 and 38 read.
constexpr Key kRequestByKeysReply[] = {
    {L"requestprodukt", Ty::Item, Use::Optional, nullptr,
     L"the request with the component keys taken (construction calls: checked against the size limits)"},
    ORVAN_CONTROLLER_TAIL};
// Shared by services 54 and 56 although "produkt" differs. Service 54 answers the print texts.
// Service 56 answers the order data and adds the print texts only when one of the three text
// switches is set.
constexpr Key kTexteReply[] = {
    {L"produkt", Ty::Item, Use::Optional, nullptr,
     L"service 54: the print texts; service 56: the order data and, when a text is wanted (\"erftext\", "
     L"\"fertext\", \"bsttext\"), the print texts"},
    ORVAN_CONTROLLER_TAIL};
// The reply of service 60, in which the order of the keys counts. "avarresult" can occur twice:
// the first tells whether the exchange is complete, and a second one after "randvar" carries the
// code of a proposal read with "setavar". Looking the name up once is therefore not enough to get
// both. The "randvar" item can be sent back as the proposal of a later request.
constexpr Key kRandAustauschReply[] = {
    {L"avardetail", Ty::Int32, Use::Optional, nullptr, L"what the edge-seal exchange holds (2 or 3), when complete"},
    {L"avarresult", Ty::Int32, Use::Optional, nullptr,
     L"whether the exchange is complete (1) or not (0); a second one after \"randvar\" carries the code of a "
     L"proposal the request read (\"setavar\")"},
    {L"randvar", Ty::Item, Use::Optional, nullptr, L"the edge-seal exchange: the bases' and colours' short names"},
    ORVAN_CONTROLLER_TAIL};
// Used by two table entries, services 35 and 40, which call different operations of the agent with
// the same keys and the same reply.
const D kByKeys{L"the checked product of a supplier's and a product's short name, the request in the call's parameters",
                kByKeysKeys, kByKeysReply};
const D kStdByKey{L"the checked product of a standard product's short name, the request in the call's parameters",
                  kStdByKeyKeys, kByKeysReply};
const D kRequestByKeys{L"the request of a product by short names with its component keys taken", kByKeysKeys,
                       kRequestByKeysReply};
const D kProduktTexte{L"the print texts of a product by short names", kTexteKeys, kTexteReply};
const D kBestellTexte{L"the order data of a product by short names, with the print texts when asked for", kTexteKeys,
                      kTexteReply};
const D kRandAustauschByKeys{L"the edge-seal exchange of a product by short names", kByKeysKeys,
                             kRandAustauschReply};

// Service 41: a supplier's model surcharges.
constexpr Key kModellZuschlagKeys[] = {
    {L"likey", Ty::String, Use::Logged, nullptr, L"the supplier's short name"},
    {L"param1", Ty::String, Use::Optional, nullptr,
     L"\"single\" (any case) lists the surcharges of one form only; when missing, \"APF_ERR_MISSING_XVALUE\" is "
     L"logged and every surcharge is listed with \"valid\" true"},
    {L"form", Ty::Int32, Use::Optional, nullptr,
     L"required with \"single\" (missing: \"APF_ERR_MISSING_XVALUE\" logged, \"valid\" false): the form number; it "
     L"and each surcharge's form are capped at 990 before they are compared"},
};
// One surcharge with a rate for each kind of goods. Form 0 is listed too, but with its rates as 0,
// so a caller can look up a unit without a special form like the others.
constexpr Key kModellZuschlag[] = {
    {L"form", Ty::Int32, Use::Optional, nullptr, L"the form number"},
    {L"zuschlagsatz_glas", Ty::Double, Use::Optional, nullptr, L"the rate on glass in percent (0 for form 0)"},
    {L"zuschlagsatz_sprossen", Ty::Double, Use::Optional, nullptr, L"the rate on glazing bars (0 for form 0)"},
    {L"zuschlagsatz_sandwich", Ty::Double, Use::Optional, nullptr, L"the rate on sandwich products (0 for form 0)"},
};
// The reply of service 41. As the form asked for and the stored forms are both capped at 990
// before the comparison, a request for form 1200 also lists a surcharge stored for 995: both
// become 990. A form of 12 matches 12 only. The list keeps the order of the settings and is not
// sorted by form.
constexpr Key kModellZuschlagReply[] = {
    {L"modellzuschlagliste", Ty::Sequence, Use::Optional, nullptr,
     L"the \"modellzuschlag\" items in the settings' order; left out when the call failed", Cl::All, {},
     kModellZuschlag},
    ORVAN_CONTROLLER_TAIL};
const D kModellZuschlaege{L"the model surcharges of a supplier's settings, all or those of one form",
                          kModellZuschlagKeys, kModellZuschlagReply};

// Names for the third value of a table entry, so that a bare true is not mistaken for the flag
// that stands next to it. Dispatch refuses an entry marked kNeedsDb while no database is open.
constexpr bool kNeedsDb = true;
constexpr bool kNoDb = false;

// Lists the entries with their numbers and then moves each into the slot its number belongs to.
// The table cannot be handed out with a gap or a number used twice, as both end in a
// std::logic_error, so a slip while adding a service shows at the first lookup and not when that
// service is first called.
Table BuildTable() {
  using F = V_CallForm;
  using User = V_GlasUserServiceAgent;
  using Db = V_DataBaseServiceAgent;
  using Bo = V_BOServiceAgent;
  using Ext = V_GlasExternServiceAgent;
  using Lief = V_GlasLieferantServiceAgent;
  using Prod = V_GlasProduktServiceAgent;
  using Upg = V_GlasUpgradeAgent;

  // The order of this list does not matter, as each entry carries its number. An entry holds the
  // number, the name of the operation, the need for a database, the flag, the handler and the
  // description. The letter given to Bind must fit the operation's parameters, because it decides
  // what Dispatch passes. Services 14, 15, 16 and 18 are the ones that run without an open
  // database; 14 and 15 have to, since they make and end the connection.
  std::vector<V_ServiceEntry> entries = {
      {1, L"V_GlasUserServiceAgent::GetUserByName", kNeedsDb, false, Bind<F::A>(&User::GetUserByName), kGetUserByName},
      {2, L"V_GlasUserServiceAgent::GetUserById", kNeedsDb, false, Bind<F::A>(&User::GetUserById), kGetUserById},
      {3, L"V_GlasUserServiceAgent::GetUserIdList", kNeedsDb, false, Bind<F::A>(&User::GetUserIdList), kGetUserIdList},
      {4, L"V_GlasUserServiceAgent::InsertUser", kNeedsDb, false, Bind<F::A>(&User::InsertUser), kInsertUser},
      {5, L"V_GlasUserServiceAgent::UpdateUser", kNeedsDb, false, Bind<F::A>(&User::UpdateUser), kUpdateUser},
      {6, L"V_GlasUserServiceAgent::DeleteUser", kNeedsDb, false, Bind<F::A>(&User::DeleteUser), kDeleteUser},
      {7, L"V_GlasUserServiceAgent::InitUserLocks", kNeedsDb, false, Bind<F::A>(&User::InitUserLocks), kInitUserLocks},
      {8, L"V_GlasUserServiceAgent::LockUser", kNeedsDb, false, Bind<F::A>(&User::LockUser), kLockUser},
      {9, L"V_GlasUserServiceAgent::UnlockUser", kNeedsDb, false, Bind<F::A>(&User::UnlockUser), kUnlockUser},
      {10, L"V_GlasUserServiceAgent::HasUserLock", kNeedsDb, false, Bind<F::A>(&User::HasUserLock), kHasUserLock},
      {11, L"V_GlasUserServiceAgent::SetUserLockExclusive", kNeedsDb, false, Bind<F::A>(&User::SetUserLockExclusive),
       kSetUserLockExclusive},
      {12, L"V_GlasUserServiceAgent::IsUserLockExclusive", kNeedsDb, false, Bind<F::A>(&User::IsUserLockExclusive),
       kIsUserLockExclusive},
      {13, L"V_GlasUserServiceAgent::GetLockedUserIds", kNeedsDb, false, Bind<F::A>(&User::GetLockedUserIds),
       kGetLockedUserIds},
      {14, L"V_DataBaseServiceAgent::OpenDatabase", kNoDb, false, Bind<F::B>(&Db::OpenDatabase), kOpenDatabase},
      {15, L"V_BOServiceAgent::ResetListenHelper, V_DataBaseServiceAgent::CloseDatabase", kNoDb, false,
       MakeServiceHandler<F::C>(&ResetAndCloseDatabase), kCloseDatabase},
      {16, L"V_DataBaseServiceAgent::AcknowledgeRequest", kNoDb, false, Bind<F::C>(&Db::AcknowledgeRequest),
       kAcknowledge},
      {17, L"V_DataBaseServiceAgent::RegisterContainerDefs", kNeedsDb, false, Bind<F::C>(&Db::RegisterContainerDefs),
       kRegisterDefs},
      {18, L"V_DataBaseServiceAgent::GetContainerDefArchive", kNoDb, false, Bind<F::D>(&Db::GetContainerDefArchive),
       kDefArchive},
      {19, L"V_BOServiceAgent::GetBOList", kNeedsDb, false, Bind<F::E>(&Bo::GetBOList), kGetBOList},
      {20, L"V_BOServiceAgent::GetBOListByExample", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListByExample),
       kGetBOListByExample},
      {21, L"V_BOServiceAgent::GetBO", kNeedsDb, false, Bind<F::E>(&Bo::GetBO), kGetBO},
      {22, L"V_BOServiceAgent::FindBO", kNeedsDb, false, Bind<F::E>(&Bo::FindBO), kFindBO},
      {23, L"V_BOServiceAgent::InsertBO", kNeedsDb, false, Bind<F::E>(&Bo::InsertBO), kInsertBO},
      {24, L"V_BOServiceAgent::UpdateBO", kNeedsDb, false, Bind<F::E>(&Bo::UpdateBO), kUpdateBO},
      {25, L"V_BOServiceAgent::DeleteBO", kNeedsDb, false, Bind<F::E>(&Bo::DeleteBO), kDeleteBO},
      {26, L"V_BOServiceAgent::ExistsBO", kNeedsDb, false, Bind<F::E>(&Bo::ExistsBO), kExistsBO},
      {27, L"V_BOServiceAgent::GetGlasKurzBezListe", kNeedsDb, false, Bind<F::E>(&Bo::GetGlasKurzBezListe),
       kGlasKurzBez},
      {28, L"V_GlasLieferantServiceAgent::DeleteLieferant", kNeedsDb, false, Bind<F::E>(&Lief::DeleteLieferant),
       kDeleteLieferant},
      {29, L"V_GlasExternServiceAgent::Evaluate", kNeedsDb, false, Bind<F::F>(&Ext::Evaluate), kEvaluation},
      {30, L"V_GlasProduktServiceAgent::ProduktCheckUp", kNeedsDb, false, Bind<F::C>(&Prod::ProduktCheckUp),
       kProduktCheckUp},
      {31, L"V_GlasExternServiceAgent::GetFpDaten", kNeedsDb, false, Bind<F::C>(&Ext::GetFpDaten), kFpDaten},
      {32, L"V_GlasUpgradeAgent::UpgradeStructureStep", kNeedsDb, false, Bind<F::E>(&Upg::UpgradeStructureStep),
       kSchemaStep},
      {33, L"V_GlasUpgradeAgent::UpgradeDataStep", kNeedsDb, false, Bind<F::E>(&Upg::UpgradeDataStep), kDataStep},
      {34, L"V_GlasExternServiceAgent::GetStdProduktTree", kNeedsDb, false, Bind<F::C>(&Ext::GetStdProduktTree),
       kStdProduktTree},
      {35, L"V_GlasExternServiceAgent::GetProduktByKeys", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktByKeys), kByKeys},
      {36, L"V_GlasExternServiceAgent::GetProduktDaten", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktDaten),
       kProduktDaten},
      {37, L"V_GlasExternServiceAgent::GetRequestProduktByKeys", kNeedsDb, false,
       Bind<F::C>(&Ext::GetRequestProduktByKeys), kRequestByKeys},
      {38, L"V_GlasExternServiceAgent::CheckRequestProdukt", kNeedsDb, false, Bind<F::C>(&Ext::CheckRequestProdukt),
       kRequestProdukt},
      {39, L"V_GlasExternServiceAgent::GetStdProduktByKey", kNeedsDb, false, Bind<F::C>(&Ext::GetStdProduktByKey), kStdByKey},
      {40, L"V_GlasExternServiceAgent::GetProduktByKeys2", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktByKeys2), kByKeys},
      {41, L"V_GlasExternServiceAgent::GetModellZuschlagListe", kNeedsDb, false,
       Bind<F::C>(&Ext::GetModellZuschlagListe), kModellZuschlaege},
      {42, L"V_GlasExternServiceAgent::MapProdukt", kNeedsDb, false, Bind<F::C>(&Ext::MapProdukt), kMapProdukt},
      {43, L"V_GlasExternServiceAgent::ExistsStandardProdukt", kNeedsDb, false,
       Bind<F::C>(&Ext::ExistsStandardProdukt), kExistsStdProdukt},
      {44, L"V_GlasExternServiceAgent::GetSystemSprossenTexte", kNeedsDb, false,
       Bind<F::C>(&Ext::GetSystemSprossenTexte), kSystemSprossenTexte},
      {45, L"V_BOServiceAgent::GetBOListPaged", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListPaged), kPaged},
      {46, L"V_BOServiceAgent::GetBOListByQuery", kNeedsDb, false, Bind<F::E>(&Bo::GetBOListByQuery), kQuery},
      {47, L"V_GlasExternServiceAgent::CompleteSprosse", kNeedsDb, false, Bind<F::C>(&Ext::CompleteSprosse),
       kCompleteSprosse},
      {48, L"V_GlasExternServiceAgent::PrepareSprossenRequest", kNeedsDb, false,
       Bind<F::C>(&Ext::PrepareSprossenRequest), kPrepareSprossenRequest},
      {49, L"V_GlasExternServiceAgent::CompleteSprosseFromItem", kNeedsDb, false,
       Bind<F::C>(&Ext::CompleteSprosseFromItem), kCompleteSprosseFromItem},
      {50, L"V_GlasExternServiceAgent::MapSprosse", kNeedsDb, false, Bind<F::C>(&Ext::MapSprosse), kMapSprosse},
      {51, L"V_GlasExternServiceAgent::CheckReload", kNeedsDb, false, Bind<F::G>(&Ext::CheckReload), kFullReload},
      {52, L"V_GlasExternServiceAgent::CheckReload", kNeedsDb, true, Bind<F::G>(&Ext::CheckReload), kQuickReload},
      {53, L"V_GlasUpgradeAgent::RecreateViews", kNeedsDb, false, Bind<F::E>(&Upg::RecreateViews), kRecreateViews},
      {54, L"V_GlasExternServiceAgent::GetProduktTexte", kNeedsDb, false, Bind<F::C>(&Ext::GetProduktTexte), kProduktTexte},
      {55, L"V_GlasExternServiceAgent::GetProduktDuplikatListe", kNeedsDb, false,
       Bind<F::C>(&Ext::GetProduktDuplikatListe), kProduktDuplikate},
      {56, L"V_GlasExternServiceAgent::GetProduktBestellTexte", kNeedsDb, false,
       Bind<F::C>(&Ext::GetProduktBestellTexte), kBestellTexte},
      {57, L"V_GlasExternServiceAgent::GetGlasDickenListe", kNeedsDb, false, Bind<F::C>(&Ext::GetGlasDickenListe),
       kGlasDicken},
      {58, L"V_GlasExternServiceAgent::CorrectVerbundglasAufbau", kNeedsDb, false,
       Bind<F::C>(&Ext::CorrectVerbundglasAufbau), kVerbundKorrektur},
      {59, L"V_GlasExternServiceAgent::EvaluateArtikelPreise", kNeedsDb, false, Bind<F::H>(&Ext::EvaluateArtikelPreise),
       kArtikelPreise},
      {60, L"V_GlasExternServiceAgent::GetRandAustausch", kNeedsDb, false, Bind<F::C>(&Ext::GetRandAustausch), kRandAustauschByKeys},
      {61, L"V_GlasProduktServiceAgent::IsRandAustauschErlaubt", kNeedsDb, false,
       Bind<F::C>(&Prod::IsRandAustauschErlaubt), kEdgeExchange},
  };

  // A slot whose number is 0 counts as free. This works because the service numbers start at 1, so
  // 0 can never be the number of a placed entry.
  Table table;
  for (V_ServiceEntry& entry : entries) {
    // Service 14 lands at index 13 and service 61 at index 60, the last of the 61 slots.
    const int index = entry.number - kFirstService;
    // The range is tested before the slot is read, so a number such as 0 or 62 is reported and
    // does not reach outside the array. A slot already filled means that two entries share a
    // number.
    if (index < 0 || index >= static_cast<int>(table.size()) || table[index].number != 0) {
      throw std::logic_error("service table: bad or repeated number");
    }
    // The entry is moved with its handler and description, which is why the loop takes it by
    // non-const reference. The list is not used again afterwards.
    table[index] = std::move(entry);
  }
  // Finds the opposite slip: a number left out of the list. Without this pass the entry would be
  // found by the lookup, but with an empty name and no working handler.
  for (const V_ServiceEntry& entry : table) {
    if (entry.number == 0) throw std::logic_error("service table: a number has no entry");
  }
  return table;
}

// Built on the first call, not at program start, so it does not depend on the order in which other
// files initialise their globals. The language makes the first call safe for several threads at
// once. When BuildTable throws, the static stays uninitialised and the next call tries again. The
// reference is non-const for the sake of V_ServiceTableOverride.
Table& ServiceTable() {
  static Table table = BuildTable();
  return table;
}

}  // namespace

// Answers null for a number outside the table, without building it. ExecuteService has excluded
// such numbers before Dispatch dereferences the result; another caller has to test it. The pointer
// stays valid for the rest of the process because the table neither grows nor moves, but the
// handler behind it can change while an override exists.
const V_ServiceEntry* VGetServiceEntry(int number) {
  if (number < kFirstService || number > kLastService) return nullptr;
  return &ServiceTable()[number - kFirstService];
}

// Replaces the handler of one service for the lifetime of this object. Both checks come before the
// swap, so a constructor that throws leaves the table as it was. That matters because the
// destructor does not run for an object whose constructor failed.
V_ServiceTableOverride::V_ServiceTableOverride(int number, V_ServiceHandler handler) : m_number(number) {
  if (number < kFirstService || number > kLastService) throw std::invalid_argument("no such service number");
  V_ServiceEntry& entry = ServiceTable()[number - kFirstService];
  // Compares which alternative of the variant is held. Dispatch takes the handler out by its call
  // form, so the replacement has to accept the same arguments as the one it stands in for. The
  // need for a database, the flag and the description of the entry stay in force.
  if (entry.handler.index() != handler.index()) throw std::invalid_argument("handler of another call form");
  // Puts the new handler in and keeps the old one in m_saved in a single step, for the destructor
  // to restore.
  m_saved = std::exchange(entry.handler, std::move(handler));
}

// Restores what was there when this object was made, which may itself be the handler of an earlier
// override. Two overrides of one service must therefore end in reverse order, as nested scopes do.
// If the earlier one ended first, the later one would afterwards put the earlier replacement back
// into the table.
V_ServiceTableOverride::~V_ServiceTableOverride() {
  ServiceTable()[m_number - kFirstService].handler = std::move(m_saved);
}
