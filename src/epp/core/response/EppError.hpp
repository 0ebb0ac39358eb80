/*
 * Names the result codes of EPP and pairs each with its standard text, so that callers need no
 * bare numbers. The class holds no state: it offers constants and static functions only. getText
 * is the lookup that isValid builds on, while isError merely compares with the lowest failure code
 * and therefore also answers for numbers that have no constant here.
 */
#pragma once

namespace epp {

/// The protocol's result codes and their standard texts.
class EppError {
 public:
  // The first digit tells success (1) from failure (2), and the second groups the codes by
  // subject: 2201 is a failure (2) concerning security (2). isError and EppResponse::success
  // depend on the range alone, so a new constant must lie on the right side of 2000.
  static constexpr int CODE_NO_ERROR = 1000;
  // Since 1001 is below 2000, isError(1001) is false. A caller that needs the work to be finished
  // must test for this code itself.
  static constexpr int CODE_ACTION_PENDING = 1001;
  // The next two answer a poll request: 1300 when the queue is empty, 1301 when a message is
  // returned. An empty queue is thus a success, not an error.
  static constexpr int CODE_NO_ERROR_NO_MESSAGE = 1300;
  static constexpr int CODE_NO_ERROR_MESSAGE_PRESENT = 1301;
  static constexpr int CODE_NO_ERROR_NOTHING_DONE = 1302;
  // A success that nevertheless ends the session, as after a logout, so no further command can
  // follow in it.
  static constexpr int CODE_NO_ERROR_ENDING_SESSION = 1500;
  // The lowest failure code and the threshold in isError. A failure constant with a smaller number
  // would pass for a success.
  static constexpr int CODE_UNKNOWN_COMMAND = 2000;
  static constexpr int CODE_COMMAND_SYNTAX_ERROR = 2001;
  static constexpr int CODE_COMMAND_USE_ERROR = 2002;
  static constexpr int CODE_REQUIRED_PARAMETER_MISSING = 2003;
  // 2004 is for a well-formed value outside the allowed range, 2005 for a badly formed one. 2306
  // further down is for a value that the protocol allows but the server's policy refuses.
  static constexpr int CODE_PARAMETER_VALUE_RANGE_ERROR = 2004;
  static constexpr int CODE_PARAMETER_VALUE_SYNTAX_ERROR = 2005;
  static constexpr int CODE_UNIMPLEMENTED_PROTOCOL_VERSION = 2100;
  // Unlike 2000, this is for a command that the protocol knows but the server doesn't offer.
  static constexpr int CODE_UNIMPLEMENTED_COMMAND = 2101;
  static constexpr int CODE_UNIMPLEMENTED_OPTION = 2102;
  static constexpr int CODE_UNIMPLEMENTED_EXTENSION = 2103;
  static constexpr int CODE_BILLING_FAILURE = 2104;
  static constexpr int CODE_OBJECT_IS_NOT_ELIGIBLE_FOR_RENEWAL = 2105;
  static constexpr int CODE_OBJECT_IS_NOT_ELIGIBLE_FOR_TRANSFER = 2106;
  static constexpr int CODE_AUTHENTICATION_ERROR = 2200;
  static constexpr int CODE_AUTHORIZATION_ERROR = 2201;
  static constexpr int CODE_INVALID_AUTHORIZATION_INFORMATION = 2202;
  // The next two are opposites: 2300 means that a pending transfer stands in the way, 2301 that
  // the command needs one and there is none, as when approving a transfer.
  static constexpr int CODE_OBJECT_PENDING_TRANSFER = 2300;
  static constexpr int CODE_OBJECT_NOT_PENDING_TRANSFER = 2301;
  static constexpr int CODE_OBJECT_EXISTS = 2302;
  static constexpr int CODE_OBJECT_DOES_NOT_EXIST = 2303;
  // 2304 blames the object's own status, 2305 its ties to other objects, such as a host that
  // domains still use.
  static constexpr int CODE_OBJECT_STATUS_PROHIBITS_OPERATION = 2304;
  static constexpr int CODE_OBJECT_ASSOCIATION_PROHIBITS_OPERATION = 2305;
  static constexpr int CODE_PARAMETER_VALUE_POLICY_ERROR = 2306;
  static constexpr int CODE_UNIMPLEMENTED_OBJECT_SERVICE = 2307;
  static constexpr int CODE_DATA_MANAGEMENT_POLICY_VIOLATION = 2308;
  static constexpr int CODE_COMMAND_FAILED = 2400;
  // From here on the server also gives up the session or connection, so a client must connect and
  // log in anew before it tries again. That is what sets 2500 apart from 2400, and 2501 from 2200.
  static constexpr int CODE_COMMAND_FAILED_SERVER_ENDING_SESSION = 2500;
  static constexpr int CODE_AUTHENTICATION_ERROR_SERVER_CLOSING_CONNECTION = 2501;
  static constexpr int CODE_SESSION_LIMIT_EXCEEDED_SERVER_CLOSING_CONNECTION = 2502;

  // The texts follow the order of the codes above, one for each, so a new code needs an entry in
  // both lists. Each constant points to a string literal, which lasts as long as the program.
  static constexpr const char* TEXT_NO_ERROR = "Command completed successfully";
  static constexpr const char* TEXT_ACTION_PENDING =
      "Command completed successfully; action pending";
  static constexpr const char* TEXT_NO_ERROR_NO_MESSAGE =
      "Command completed successfully; no messages";
  /// getText words this one differently.
  static constexpr const char* TEXT_NO_ERROR_MESSAGE_PRESENT =
      "Command completed successfully; message present";
  static constexpr const char* TEXT_NO_ERROR_NOTHING_DONE =
      "Command completed successfully; nothing done";
  static constexpr const char* TEXT_NO_ERROR_ENDING_SESSION =
      "Command completed successfully; ending session";
  static constexpr const char* TEXT_UNKNOWN_COMMAND = "Unknown command";
  static constexpr const char* TEXT_COMMAND_SYNTAX_ERROR = "Command syntax error";
  static constexpr const char* TEXT_COMMAND_USE_ERROR = "Command use error";
  static constexpr const char* TEXT_REQUIRED_PARAMETER_MISSING = "Required parameter missing";
  static constexpr const char* TEXT_PARAMETER_VALUE_RANGE_ERROR = "Parameter value range error";
  static constexpr const char* TEXT_PARAMETER_VALUE_SYNTAX_ERROR = "Parameter value syntax error";
  static constexpr const char* TEXT_UNIMPLEMENTED_PROTOCOL_VERSION =
      "Unimplemented protocol version";
  static constexpr const char* TEXT_UNIMPLEMENTED_COMMAND = "Unimplemented command";
  static constexpr const char* TEXT_UNIMPLEMENTED_OPTION = "Unimplemented option";
  static constexpr const char* TEXT_UNIMPLEMENTED_EXTENSION = "Unimplemented extension";
  static constexpr const char* TEXT_BILLING_FAILURE = "Billing failure";
  static constexpr const char* TEXT_OBJECT_IS_NOT_ELIGIBLE_FOR_RENEWAL =
      "Object is not eligible for renewal";
  static constexpr const char* TEXT_OBJECT_IS_NOT_ELIGIBLE_FOR_TRANSFER =
      "Object is not eligible for transfer";
  static constexpr const char* TEXT_AUTHENTICATION_ERROR = "Authentication error";
  static constexpr const char* TEXT_AUTHORIZATION_ERROR = "Authorization error";
  static constexpr const char* TEXT_INVALID_AUTHORIZATION_INFORMATION =
      "Invalid authorization information";
  static constexpr const char* TEXT_OBJECT_PENDING_TRANSFER = "Object pending transfer";
  static constexpr const char* TEXT_OBJECT_NOT_PENDING_TRANSFER = "Object not pending transfer";
  static constexpr const char* TEXT_OBJECT_EXISTS = "Object exists";
  static constexpr const char* TEXT_OBJECT_DOES_NOT_EXIST = "Object does not exist";
  static constexpr const char* TEXT_OBJECT_STATUS_PROHIBITS_OPERATION =
      "Object status prohibits operation";
  static constexpr const char* TEXT_OBJECT_ASSOCIATION_PROHIBITS_OPERATION =
      "Object association prohibits operation";
  static constexpr const char* TEXT_PARAMETER_VALUE_POLICY_ERROR = "Parameter value policy error";
  static constexpr const char* TEXT_UNIMPLEMENTED_OBJECT_SERVICE = "Unimplemented object service";
  static constexpr const char* TEXT_DATA_MANAGEMENT_POLICY_VIOLATION =
      "Data management policy violation";
  static constexpr const char* TEXT_COMMAND_FAILED = "Command failed";
  static constexpr const char* TEXT_COMMAND_FAILED_SERVER_ENDING_SESSION =
      "Command failed; server ending session";
  static constexpr const char* TEXT_AUTHENTICATION_ERROR_SERVER_CLOSING_CONNECTION =
      "Authentication error; server closing connection";
  static constexpr const char* TEXT_SESSION_LIMIT_EXCEEDED_SERVER_CLOSING_CONNECTION =
      "Session limit exceeded; server closing connection";

  EppError() = delete;

  /// The standard text of a code, never to be freed; null for an unknown code.
  static const char* getText(int code);

  // Validity and failure are separate questions: isError(2999) is true although no constant has
  // that value.
  static bool isValid(int code) { return getText(code) != nullptr; }

  /// True from 2000 up. False doesn't mean success, since a missing code reads as 0: ask
  /// EppResponse::success for that.
  static bool isError(int code) { return code >= CODE_UNKNOWN_COMMAND; }
};

}  // namespace epp
