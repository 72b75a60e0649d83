// UPreferencesSuper: the save and load loops over the record's table, and the plain store
// calls. Bad stored values never stop a load: each field falls back to its conversion's
// default with a line saying why, and nothing in the store is erased.
#include "toolkit/pref/UPreferencesSuper.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>
#include <vector>

#include "library/convert/CConvert.h"
#include "library/record/CRecord.h"
#include "toolkit/log/ULog.h"
#include "toolkit/pref/UPrefsUtil.h"

namespace Assets::Scripts::UUtility {

using CUtility::CConvert;
using CUtility::CFieldInfo;
using CUtility::CFieldKind;
using CUtility::CRecordObject;
using CUtility::CValue;

namespace {

// Saves and loads a record by walking its field table, with one store key per field made of the
// type's full name, a dot and the field name. subSetPreferencesByType() and loadField() are mirror
// images: each kind has to be read in the form in which it was written. The actual store access
// goes through subSetValue(), subGetValue() and their bool counterparts, which a subclass can
// override to change the stored form. Saving also reads the fields back, so the object ends up
// holding what a later load would give.
bool isIntegerPath(CFieldKind pKind) {
  return pKind == CFieldKind::Int || pKind == CFieldKind::Short || pKind == CFieldKind::SByte;
}

// The indexes follow the order of the store's value variant, and subGetValue() relies on the same
// numbers: 0 integer, 1 float, 2 text.
const char* storedTypeName(const engine::PreferencesStore::Value& pValue) {
  switch (pValue.index()) {
    case 0:
      return "an integer";
    case 1:
      return "a float";
    default:
      return "a text";
  }
}

// __cxa_demangle returns a malloc'ed buffer, so it is copied and then released with free(), which
// accepts null. If demangling fails, the raw name is returned.
std::string demangled(const char* pName) {
  int status = 0;
  char* name = abi::__cxa_demangle(pName, nullptr, nullptr, &status);
  std::string text = status == 0 && name != nullptr ? name : pName;
  std::free(name);
  return text;
}

}  // namespace

// Gives the field table view of this object, or an empty one after logging an error; callers test
// it and stop. typeid(*this) names the derived record class, not this base.
CRecordObject UPreferencesSuper::self() const {
  CRecordObject record = CRecordObject::ref(const_cast<UPreferencesSuper&>(*this));
  if (!record) {
    ULog::e("UPreferencesSuper", std::string("[Error] preferences: the record ") +
                                     demangled(typeid(*this).name()) +
                                     " declares no field table (AS_RECORD); nothing is stored");
  }
  return record;
}

// A field "level" of a type named "Game.Progress" gets the key "Game.Progress.level". The field
// name is not checked against the table, and a record without a table gives an empty key without
// logging.
std::string UPreferencesSuper::getStorageKey(std::string_view pFieldName) const {
  const CRecordObject record = CRecordObject::ref(const_cast<UPreferencesSuper&>(*this));
  if (!record) return {};
  return record.type()->fullName() + "." + std::string(pFieldName);
}

void UPreferencesSuper::saveToPreferences() {
  const CRecordObject record = self();
  if (!record) return;
  for (const CFieldInfo& field : record.type()->fields()) subSetPreferencesByType(field);
  if (engine::PreferencesStore* store = UPrefsUtil::store()) store->flush();
  // Reading back replaces each field with its stored and converted form. Fields whose key is
  // absent, for instance because there is no store, keep their values.
  for (const CFieldInfo& field : record.type()->fields()) loadStoredField(record, field);
}

void UPreferencesSuper::saveOneFieldToPreferences(std::string_view pFieldName) {
  saveFieldsToPreferences({pFieldName});
}

void UPreferencesSuper::saveFieldsToPreferences(const std::vector<std::string_view>& pFieldNames) {
  const CRecordObject record = self();
  if (!record) return;
  std::vector<const CFieldInfo*> fields;
  for (std::string_view name : pFieldNames) {
    // Names that are not in the table are skipped silently; if none is left, nothing is written or
    // flushed.
    if (const CFieldInfo* field = record.type()->findField(name)) fields.push_back(field);
  }
  if (fields.empty()) return;
  for (const CFieldInfo* field : fields) subSetPreferencesByType(*field);
  if (engine::PreferencesStore* store = UPrefsUtil::store()) store->flush();
  for (const CFieldInfo* field : fields) loadStoredField(record, *field);
}

// Deletes the stored values of the named fields before saving them again from the object. Deletion
// and rewriting share the one flush inside saveFieldsToPreferences(), whose outcome is returned.
// Without a table or a store the result is false.
bool UPreferencesSuper::replaceFieldsInPreferences(
    const std::vector<std::string_view>& pFieldNames) {
  const CRecordObject record = self();
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (!record || store == nullptr) return false;
  for (std::string_view name : pFieldNames) {
    if (record.type()->findField(name)) store->deleteKey(getStorageKey(name));
  }
  saveFieldsToPreferences(pFieldNames);
  return store->lastFlushSucceeded();
}

void UPreferencesSuper::subSetPreferencesByType(const CFieldInfo& pFieldInfo) {
  const CRecordObject record = self();
  if (!record) return;
  const std::string key = record.type()->fullName() + "." + pFieldInfo.name();
  // An empty rule is skipped. Otherwise it is registered before the value is set, for the prefix
  // that all keys of this record share.
  if (engine::PreferencesStore::MergeRule rule = mergeRule()) {
    if (engine::PreferencesStore* store = UPrefsUtil::store())
      store->setMergeRule(record.type()->fullName() + ".", std::move(rule));
  }
  const CValue value = pFieldInfo.read(record.get());
  const CFieldKind kind = pFieldInfo.kind();
  if (isIntegerPath(kind)) {
    subSetValue(key, CValue(CConvert::toInt(value)));
  } else if (kind == CFieldKind::Long || kind == CFieldKind::String || kind == CFieldKind::Enum) {
    // subSetValue() has no branch for a 64-bit number, so a Long travels as decimal text:
    // 5000000000 would not fit in 32 bits. Enums take the same path and are stored by name.
    subSetValue(key, CValue(CConvert::toString(value)));
  } else if (kind == CFieldKind::Float) {
    subSetValue(key, CValue(CConvert::toFloat(value)));
  } else if (kind == CFieldKind::Bool) {
    // Bools have their own virtual call so that a subclass can choose their stored form separately
    // from numbers.
    subSetBool(key, std::get<bool>(value));
  } else if (kind == CFieldKind::DateTime) {
    subSetValue(key, CValue(CConvert::toDateTimeString(std::get<CUtility::CDateTime>(value))));
  } else {
    ULog::e("UPreferencesSuper",
            "[Error] subSetPreferencesByType... UnDefine Type:" + pFieldInfo.typeName());
  }
}

void UPreferencesSuper::deleteFromPreferences() {
  if (engine::PreferencesStore* store = forgetStoredValues()) store->flush();
}

// Deletes the record's keys but leaves the flush to the caller, which can combine it with further
// changes. Null means that nothing was deleted. The fields in memory are not touched.
engine::PreferencesStore* UPreferencesSuper::forgetStoredValues() {
  const CRecordObject record = self();
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (!record || store == nullptr) return nullptr;
  for (const CFieldInfo& field : record.type()->fields())
    store->deleteKey(record.type()->fullName() + "." + field.name());
  return store;
}

void UPreferencesSuper::loadFromPreferences() {
  const CRecordObject record = self();
  if (!record) return;
  for (const CFieldInfo& field : record.type()->fields()) loadStoredField(record, field);
}

// The key check separates a missing value from a bad one: a missing key leaves the field as it is,
// whereas loadField() would overwrite it with a converted default.
void UPreferencesSuper::loadStoredField(const CRecordObject& pSelf, const CFieldInfo& pFieldInfo) {
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (store != nullptr && store->hasKey(pSelf.type()->fullName() + "." + pFieldInfo.name()))
    loadField(pSelf, pFieldInfo);
}

// Asks subGetValue() for the kind of value the save path wrote, then converts it to the field's
// type. A Long is therefore requested as String and parsed afterwards.
void UPreferencesSuper::loadField(const CRecordObject& pSelf, const CFieldInfo& pFieldInfo) {
  const std::string key = pSelf.type()->fullName() + "." + pFieldInfo.name();
  void* object = pSelf.get();
  const CFieldKind kind = pFieldInfo.kind();
  if (isIntegerPath(kind)) {
    pFieldInfo.assign(object, CValue(CConvert::toInt(subGetValue(key, CFieldKind::Int))));
  } else if (kind == CFieldKind::Long) {
    pFieldInfo.assign(
        object, CValue(CConvert::toLong(CConvert::toString(subGetValue(key, CFieldKind::String)))));
  } else if (kind == CFieldKind::Float) {
    pFieldInfo.assign(object, CValue(CConvert::toFloat(subGetValue(key, CFieldKind::Float))));
  } else if (kind == CFieldKind::String) {
    pFieldInfo.assign(object, CValue(CConvert::toString(subGetValue(key, CFieldKind::String))));
  } else if (kind == CFieldKind::Bool) {
    pFieldInfo.assign(object, CValue(subGetBool(key)));
  } else if (kind == CFieldKind::Enum) {
    const std::string name = CConvert::toString(subGetValue(key, CFieldKind::String));
    // An empty name is passed over without a warning, and assign() returns false for a name it
    // cannot match, so in both cases the enum keeps its value.
    if (!name.empty() && !pFieldInfo.assign(object, CValue(name))) {
      ULog::w("[Warnning] loadFromPreferences: '" + name + "' under " + key + " names no " +
              pFieldInfo.typeName() + "; the field keeps its value");
    }
  } else if (kind == CFieldKind::DateTime) {
    pFieldInfo.assign(
        object,
        CValue(CConvert::stringToDate(CConvert::toString(subGetValue(key, CFieldKind::String)))));
  } else {
    ULog::e("UPreferencesSuper",
            "[Error] loadFromPreferences... UnDefine Type:" + pFieldInfo.typeName());
  }
}

// The three integer widths share setInt(). Other alternatives, such as a bool or a 64-bit number,
// match no branch and are not stored, so callers convert them beforehand.
void UPreferencesSuper::subSetValue(const std::string& pKey, const CValue& pValue) {
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (store == nullptr) return;
  if (const auto* i32 = std::get_if<std::int32_t>(&pValue)) {
    store->setInt(pKey, *i32);
  } else if (const auto* i16 = std::get_if<std::int16_t>(&pValue)) {
    store->setInt(pKey, *i16);
  } else if (const auto* i8 = std::get_if<std::int8_t>(&pValue)) {
    store->setInt(pKey, *i8);
  } else if (const auto* f = std::get_if<float>(&pValue)) {
    store->setFloat(pKey, *f);
  } else if (const auto* s = std::get_if<std::string>(&pValue)) {
    store->setString(pKey, *s);
  }
}

void UPreferencesSuper::subSetBool(const std::string& pKey, bool pBoolValue) {
  if (engine::PreferencesStore* store = UPrefsUtil::store()) {
    store->setInt(pKey, CConvert::boolToInt(pBoolValue));
  }
}

// Supports three requests: integer, float and text. Another kind, or no store, gives an empty
// value.
CValue UPreferencesSuper::subGetValue(const std::string& pKey, CFieldKind pType) {
  engine::PreferencesStore* store = UPrefsUtil::store();
  if (store == nullptr) return {};
  std::size_t wanted = 0;
  const char* wantedName = "an integer";
  if (isIntegerPath(pType)) {
    wanted = 0;
  } else if (pType == CFieldKind::Float) {
    wanted = 1;
    wantedName = "a float";
  } else if (pType == CFieldKind::String) {
    wanted = 2;
    wantedName = "a text";
  } else {
    return {};
  }
  const engine::PreferencesStore::Value* stored = store->find(pKey);
  // A mismatch is only reported here, and the typed getter below still supplies the result. A text
  // under an Int field has index 2 while 0 is wanted, so the log says it holds a text, not an
  // integer. A missing key gives no warning.
  if (stored != nullptr && stored->index() != wanted) {
    ULog::w("[Warnning] preferences: " + pKey + " holds " + storedTypeName(*stored) + ", not " +
            wantedName + "; the field gets its default");
  }
  switch (wanted) {
    case 0:
      return CValue(store->getInt(pKey));
    case 1:
      return CValue(store->getFloat(pKey));
    default:
      return CValue(store->getString(pKey));
  }
}

// The counterpart of subSetBool(): the flag is stored as an integer, so it is requested as Int and
// converted back.
bool UPreferencesSuper::subGetBool(const std::string& pKey) {
  return CConvert::intToBool(CConvert::toInt(subGetValue(pKey, CFieldKind::Int)));
}

}  // namespace Assets::Scripts::UUtility
