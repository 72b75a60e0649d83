// Base of the preference records: a record's fields, listed in its AS_RECORD table, are
// written to and read from the engine's preferences store one key per field, the key being
// the record's dotted full name, ".", and the field's name. The store calls are overridable,
// so UPreferencesEncrypt can keep every value as scrambled text with the same loops.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/store/PreferencesStore.h"
#include "library/record/CFieldInfo.h"
#include "library/record/CRecordObject.h"
#include "library/value/CValue.h"

namespace Assets::Scripts::UUtility {

class UPreferencesSuper {
 public:
  UPreferencesSuper() = default;
  virtual ~UPreferencesSuper() = default;
  UPreferencesSuper(const UPreferencesSuper&) = default;
  UPreferencesSuper& operator=(const UPreferencesSuper&) = default;

  // Each record sets its defaults and saves.
  virtual void setDefaultValueAndSave() = 0;

  // Writes every field in table order, then flushes once. Every save reads back the fields it
  // wrote, so a record with a merge rule holds what the store merged.
  void saveToPreferences();
  // Writes the first field named exactly pFieldName and flushes; nothing at all for a name
  // the record does not declare.
  void saveOneFieldToPreferences(std::string_view pFieldName);
  // Writes the fields named in pFieldNames (names the record does not declare are skipped)
  // and flushes once: they reach the disk together or not at all.
  void saveFieldsToPreferences(const std::vector<std::string_view>& pFieldNames);
  // The same, written over what the store holds without the record's merge rule: how a value
  // the rule would keep is lowered on purpose. Whether the flush made them durable (when not,
  // they stay pending, still over the rule, for the next flush).
  bool replaceFieldsInPreferences(const std::vector<std::string_view>& pFieldNames);
  // Deletes every field's key from the store and flushes (the fields keep their values).
  void deleteFromPreferences();
  // Deletes every field's key in memory, not yet on disk: the next save then writes the
  // fields over what the store holds, without the record's merge rule, in its one flush (a
  // reset that no kill leaves half done). The store, or null when nothing was done.
  engine::PreferencesStore* forgetStoredValues();
  // Reads every field whose key is in the store; the others keep their values.
  void loadFromPreferences();

  // The storage key of a field of this record ("Assets.Scripts.AView.Pref.PreferencesUser.
  // mC1MaxLevelNo"); empty when the record has no table.
  std::string getStorageKey(std::string_view pFieldName) const;

 protected:
  // How a save merges this record's stored values with those another copy of the game wrote
  // meanwhile; none (the default) lets the last save win.
  virtual engine::PreferencesStore::MergeRule mergeRule() const { return {}; }
  // Writes one field (without flushing) by its declared type; an unsupported type logs
  // "[Error] subSetPreferencesByType... UnDefine Type:" + the type's name.
  virtual void subSetPreferencesByType(const CUtility::CFieldInfo& pFieldInfo);
  // By the value's own type: a 32-, 16- or 8-bit integer as an integer, a float as a float,
  // a text as a text; anything else stores nothing.
  virtual void subSetValue(const std::string& pKey, const CUtility::CValue& pValue);
  // Integer 1 for true, 0 for false.
  virtual void subSetBool(const std::string& pKey, bool pBoolValue);
  // By the requested kind: the integer kinds from an integer, Float from a float, String
  // from a text; none for any other kind. A key holding another type gives the default with
  // a warning.
  virtual CUtility::CValue subGetValue(const std::string& pKey, CUtility::CFieldKind pType);
  // True only for a stored integer 1.
  virtual bool subGetBool(const std::string& pKey);

 private:
  // This record seen through its run-time type's table; empty (with an error) without one.
  CUtility::CRecordObject self() const;
  void loadField(const CUtility::CRecordObject& pSelf, const CUtility::CFieldInfo& pFieldInfo);
  // loadField when the store holds the field's key; nothing otherwise.
  void loadStoredField(const CUtility::CRecordObject& pSelf,
                       const CUtility::CFieldInfo& pFieldInfo);
};

}  // namespace Assets::Scripts::UUtility
