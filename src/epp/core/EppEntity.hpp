#pragma once

#include "epp/xml/DOM.hpp"
#include "epp/xml/DOMString.hpp"

namespace epp {

/// The base of everything that has an XML form. These rules hold for every entity:
///
/// - A text is unset when it is the null string, a time when it is 0, a part when its pointer is
///   null. What is unset is not written; an empty text is written as an empty element.
/// - Times are seconds since 1970, UTC.
/// - A setter or constructor copies, from `const T&` or from `const T*`, where null clears. So
///   `b.setX(a.getX())` is safe, also when `b` is `a`, and `setX(new T)` leaks.
/// - The few operations that keep a `T*` say in their own comment whether they take it over (the
///   lists of pointers, four setters of the XRI authority's update) or borrow it (the create
///   command, the response, the info and poll payloads).
/// - A getter's pointer or reference stays the entity's, as do the entries of a list of pointers.
///   It is valid until that field is changed or the entity is deleted.
/// - An entity copies deeply or cannot be copied; commands and responses can only be moved.
/// - `fromXML` takes a child's name bare or with the object's usual prefix, ignores children that
///   it doesn't know and validates nothing.
/// - An entity that cannot be printed, such as a bare DS record added as an extension, makes
///   `toXML` and `toString` throw DOM_DOMException.
/// - The few exceptions are noted where they apply.
///
/// Any number of threads may use the const operations of one entity at once.
class EppEntity {
 public:
  // A family that is split by object kind numbers its members as its own code plus the kind
  // constant of EppObject. Some of those combinations have no class.
  static constexpr int TYPE_EppEntity = 0;

  static constexpr int TYPE_EppObject = 100;
  static constexpr int TYPE_EppContact = 101;
  static constexpr int TYPE_EppDomain = 102;
  static constexpr int TYPE_EppHost = 103;
  static constexpr int TYPE_EppSvcsub = 104;
  static constexpr int TYPE_EppXriAuthority = 105;
  static constexpr int TYPE_EppXriNumber = 106;
  static constexpr int TYPE_EppXriName = 107;
  static constexpr int TYPE_EppXriService = 108;

  static constexpr int TYPE_EppCommand = 200;
  static constexpr int TYPE_EppCommandPoll = 201;
  static constexpr int TYPE_EppCommandLogin = 202;
  static constexpr int TYPE_EppCommandLogout = 203;
  static constexpr int TYPE_EppCommandCreate = 210;

  static constexpr int TYPE_EppCommandCheck = 220;
  static constexpr int TYPE_EppCommandCheckContact = 221;
  static constexpr int TYPE_EppCommandCheckDomain = 222;
  static constexpr int TYPE_EppCommandCheckHost = 223;
  static constexpr int TYPE_EppCommandCheckSvcsub = 224;
  static constexpr int TYPE_EppCommandCheckXriAuthority = 225;
  static constexpr int TYPE_EppCommandCheckXriNumber = 226;
  static constexpr int TYPE_EppCommandCheckXriName = 227;
  static constexpr int TYPE_EppCommandCheckXriService = 228;

  static constexpr int TYPE_EppCommandDelete = 230;
  static constexpr int TYPE_EppCommandDeleteContact = 231;
  static constexpr int TYPE_EppCommandDeleteDomain = 232;
  static constexpr int TYPE_EppCommandDeleteHost = 233;
  static constexpr int TYPE_EppCommandDeleteSvcsub = 234;
  static constexpr int TYPE_EppCommandDeleteXriAuthority = 235;
  static constexpr int TYPE_EppCommandDeleteXriNumber = 236;
  static constexpr int TYPE_EppCommandDeleteXriName = 237;
  static constexpr int TYPE_EppCommandDeleteXriService = 238;

  static constexpr int TYPE_EppCommandInfo = 240;
  static constexpr int TYPE_EppCommandInfoContact = 241;
  static constexpr int TYPE_EppCommandInfoDomain = 242;
  static constexpr int TYPE_EppCommandInfoHost = 243;
  static constexpr int TYPE_EppCommandInfoSvcsub = 244;
  static constexpr int TYPE_EppCommandInfoXriAuthority = 245;
  static constexpr int TYPE_EppCommandInfoXriNumber = 246;
  static constexpr int TYPE_EppCommandInfoXriName = 247;
  static constexpr int TYPE_EppCommandInfoXriService = 248;

  static constexpr int TYPE_EppCommandUpdate = 250;
  static constexpr int TYPE_EppCommandUpdateContact = 251;
  static constexpr int TYPE_EppCommandUpdateDomain = 252;
  static constexpr int TYPE_EppCommandUpdateHost = 253;
  static constexpr int TYPE_EppCommandUpdateSvcsub = 254;
  static constexpr int TYPE_EppCommandUpdateXriAuthority = 255;
  static constexpr int TYPE_EppCommandUpdateXriNumber = 256;
  static constexpr int TYPE_EppCommandUpdateXriName = 257;
  static constexpr int TYPE_EppCommandUpdateXriService = 258;

  static constexpr int TYPE_EppCommandRenew = 260;
  static constexpr int TYPE_EppCommandRenewContact = 261;
  static constexpr int TYPE_EppCommandRenewDomain = 262;
  static constexpr int TYPE_EppCommandRenewHost = 263;
  static constexpr int TYPE_EppCommandRenewSvcsub = 264;
  static constexpr int TYPE_EppCommandRenewXriAuthority = 265;
  static constexpr int TYPE_EppCommandRenewXriNumber = 266;
  static constexpr int TYPE_EppCommandRenewXriName = 267;
  static constexpr int TYPE_EppCommandRenewXriService = 268;

  static constexpr int TYPE_EppCommandTransfer = 270;
  static constexpr int TYPE_EppCommandTransferContact = 271;
  static constexpr int TYPE_EppCommandTransferDomain = 272;
  static constexpr int TYPE_EppCommandTransferHost = 273;
  static constexpr int TYPE_EppCommandTransferSvcsub = 274;
  static constexpr int TYPE_EppCommandTransferXriAuthority = 275;
  static constexpr int TYPE_EppCommandTransferXriNumber = 276;
  static constexpr int TYPE_EppCommandTransferXriName = 277;
  static constexpr int TYPE_EppCommandTransferXriService = 278;

  static constexpr int TYPE_EppResponse = 300;
  static constexpr int TYPE_EppResponseData = 400;
  static constexpr int TYPE_EppResponseDataPoll = 410;
  static constexpr int TYPE_EppResponseDataInfo = 420;

  static constexpr int TYPE_EppResponseDataCreate = 430;
  static constexpr int TYPE_EppResponseDataCreateContact = 431;
  static constexpr int TYPE_EppResponseDataCreateDomain = 432;
  static constexpr int TYPE_EppResponseDataCreateHost = 433;
  static constexpr int TYPE_EppResponseDataCreateSvcsub = 434;
  static constexpr int TYPE_EppResponseDataCreateXriAuthority = 435;
  static constexpr int TYPE_EppResponseDataCreateXriNumber = 436;
  static constexpr int TYPE_EppResponseDataCreateXriName = 437;
  static constexpr int TYPE_EppResponseDataCreateXriService = 438;

  static constexpr int TYPE_EppResponseDataCheck = 440;
  static constexpr int TYPE_EppResponseDataCheckContact = 441;
  static constexpr int TYPE_EppResponseDataCheckDomain = 442;
  static constexpr int TYPE_EppResponseDataCheckHost = 443;
  static constexpr int TYPE_EppResponseDataCheckSvcsub = 444;
  static constexpr int TYPE_EppResponseDataCheckXriAuthority = 445;
  static constexpr int TYPE_EppResponseDataCheckXriNumber = 446;
  static constexpr int TYPE_EppResponseDataCheckXriName = 447;
  static constexpr int TYPE_EppResponseDataCheckXriService = 448;

  static constexpr int TYPE_EppResponseDataTransfer = 450;
  static constexpr int TYPE_EppResponseDataTransferContact = 451;
  static constexpr int TYPE_EppResponseDataTransferDomain = 452;
  static constexpr int TYPE_EppResponseDataTransferHost = 453;
  static constexpr int TYPE_EppResponseDataTransferSvcsub = 454;
  static constexpr int TYPE_EppResponseDataTransferXriAuthority = 455;
  static constexpr int TYPE_EppResponseDataTransferXriNumber = 456;
  static constexpr int TYPE_EppResponseDataTransferXriName = 457;
  static constexpr int TYPE_EppResponseDataTransferXriService = 458;

  static constexpr int TYPE_EppResponseDataRenew = 550;
  static constexpr int TYPE_EppResponseDataRenewContact = 551;
  static constexpr int TYPE_EppResponseDataRenewDomain = 552;
  static constexpr int TYPE_EppResponseDataRenewHost = 553;
  static constexpr int TYPE_EppResponseDataRenewSvcsub = 554;
  static constexpr int TYPE_EppResponseDataRenewXriAuthority = 555;
  static constexpr int TYPE_EppResponseDataRenewXriNumber = 556;
  static constexpr int TYPE_EppResponseDataRenewXriName = 557;
  static constexpr int TYPE_EppResponseDataRenewXriService = 558;

  static constexpr int TYPE_EppResponseDataPending = 650;
  static constexpr int TYPE_EppResponseDataPendingContact = 651;
  static constexpr int TYPE_EppResponseDataPendingDomain = 652;
  static constexpr int TYPE_EppResponseDataPendingHost = 653;
  static constexpr int TYPE_EppResponseDataPendingSvcsub = 654;
  static constexpr int TYPE_EppResponseDataPendingXriAuthority = 655;
  static constexpr int TYPE_EppResponseDataPendingXriNumber = 656;
  static constexpr int TYPE_EppResponseDataPendingXriName = 657;
  static constexpr int TYPE_EppResponseDataPendingXriService = 658;

  static constexpr int TYPE_EppExtension = 900;
  static constexpr int TYPE_EppExtensionUnspec = 901;
  static constexpr int TYPE_EppSecDnsDsData = 902;
  static constexpr int TYPE_EppCommandCreateSecDns = 903;
  static constexpr int TYPE_EppCommandUpdateSecDns = 904;
  static constexpr int TYPE_EppResponseDataInfoSecDns = 905;

  virtual ~EppEntity() = 0;

  /// The TYPE_ constant named after the class; 0 for value types and session messages.
  virtual int getEntityType() const { return TYPE_EppEntity; }

  /// Builds the entity's element in `doc`, for the caller to append. Commands, responses, greetings
  /// and hellos return the whole <epp> root.
  virtual DOM_Element toXML(DOM_Document& doc, const DOMString& tag) const = 0;

  /// The entity as a printed document, under the tag that its class normally has.
  virtual DOMString toString() const = 0;
  DOMString toString(const DOMString& tag) const;

  /// True for the entity's own code, for the code of a family that it belongs to, and for 0.
  bool instanceOf(int type) const;

  /// Always null. Each class hides this with a reader of its own.
  [[nodiscard]] static EppEntity* fromXML(const DOM_Node&) { return nullptr; }

 protected:
  EppEntity() = default;
  EppEntity(const EppEntity&) = default;
  EppEntity& operator=(const EppEntity&) = default;
};

}  // namespace epp
