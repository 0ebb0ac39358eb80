// One whole session: greeting, login, check, create, info, poll and logout.
//
//   EPP_PASSWORD=... epp_session HOST PORT KEY CERTIFICATE ANCHORS CLIENT_ID DOMAIN
//
// It registers DOMAIN if that is available, so point it at a registry's test system only.

#include <cstdlib>
#include <epp/epp.hpp>
#include <iostream>
#include <memory>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

using namespace epp;

namespace {

// Drives one registry session from the command line and prints a line for each step. main checks
// the arguments, starts and stops the XML platform around the work, and turns a std::runtime_error
// into a message and a failing exit status. runSession takes the steps in order, with the login
// before any other command; each reply passes through require, which owns it and throws unless it
// reports success, and `as` then picks out the payload type that the step expects. Settings only
// borrows its strings, from argv and the environment.
struct Settings {
  const char* host;
  int port;
  const char* key;
  const char* certificate;
  const char* anchors;
  const char* clientId;
  const char* domain;
  const char* password;
};

// Why a session or channel returned null.
std::string reasonOf(const EppLastExchange& last) {
  // An exception's text comes first; without one, the last message received is the best
  // explanation left.
  if (last.getException() && *last.getException()) return last.getException();
  return std::string("unexpected reply: ") + (last.getMessage() ? last.getMessage() : "");
}

std::string describe(const EppResponse& response) {
  std::ostringstream text;
  for (const EppResult* result : *response.getResults()) {
    // The position is 0 only before the first result, so two results read like "1000 text; 1001
    // text".
    text << (text.tellp() > 0 ? "; " : "") << result->getCode();
    if (result->getMessage()) text << ' ' << result->getMessage()->getText();
  }
  return text.tellp() > 0 ? text.str() : "a response without a result";
}

// Takes ownership of what the channel returned, and throws unless it is a success.
std::unique_ptr<EppResponse> require(EppResponse* returned, const EppChannel& channel) {
  std::unique_ptr<EppResponse> response(returned);
  if (!response) throw std::runtime_error(reasonOf(channel));
  if (!response->success()) throw std::runtime_error(describe(*response));
  return response;
}

template <class T, class Base>
const T& as(const Base* part) {
  // A cast of null gives null, so a missing payload and one of the wrong type end in the same
  // exception. The reference points into the response and is valid only as long as that is.
  if (const auto* expected = dynamic_cast<const T*>(part)) return *expected;
  throw std::runtime_error("the response lacks the expected data");
}

std::string dayOf(std::time_t time) {
  DOM_Document doc = DOM_Document::createDocument();
  // Borrows the library's own date format: 86400 gives 1970-01-02, and an unset time, 0, gives
  // 1970-01-01.
  return EppUtil::createTextNode(doc, time, true).getNodeValue().utf8();
}

std::string newTransferPassword() {
  std::random_device random;
  // The fixed start supplies an upper-case letter, a lower-case letter, a punctuation mark and a
  // digit; twelve random letters fill it up to 16 characters.
  std::string password = "Aa-1";
  while (password.size() < 16) password += static_cast<char>('a' + random() % 26);
  return password;
}

void runSession(const Settings& settings) {
  EppSessionTcp session;
  session.setPrivateKeyFile(settings.key);
  session.setPublicKeyFile(settings.certificate);
  session.setRemoteKeyFile(settings.anchors);
  session.setTimeout(30);

  const std::unique_ptr<EppGreeting> greeting(session.connect(settings.host, settings.port));
  if (!greeting) throw std::runtime_error(reasonOf(session));
  std::cout << "greeting  " << greeting->getSvID() << '\n';

  EppChannel& channel = *session.getChannel();
  EppCommandLogin login(*greeting->getSvcMenu(), "example-1");
  login.setCreds(EppCreds(settings.clientId, settings.password));
  auto response = require(channel.start(login), channel);
  std::cout << "login     " << describe(*response) << '\n';

  EppCommandCheckDomain check("example-2");
  check.add(settings.domain);
  response = require(channel.send(check), channel);
  const auto& checked = as<EppResponseDataCheck>(response->getResponseData());
  // Kept as a plain bool because `checked` points into the response, which the next assignment to
  // `response` deletes. Any answer but NOT_FOUND counts as not available.
  const bool available = checked.check(settings.domain) == EppResponseDataCheck::NOT_FOUND;
  std::cout << "check     " << settings.domain
            << (available ? " is available\n" : " is not available\n");

  if (available) {
    EppDomain domain(settings.domain);
    domain.setPeriod(EppPeriod(1, EppPeriod::UNIT_YEAR));
    domain.setAuthInfo(EppAuthInfo(EppAuthInfo::TYPE_PW, newTransferPassword()));
    // The create command borrows `domain` instead of copying it, so the object must live until
    // send returns.
    response = require(channel.send(EppCommand::create(&domain, "example-3")), channel);
    std::cout << "create    " << describe(*response) << '\n';
  }

  response = require(channel.send(EppCommandInfoDomain(settings.domain, "example-4")), channel);
  // Two casts, as the payload must be an info reply and the object inside it a domain. Both
  // references end with this response.
  const auto& info = as<EppResponseDataInfo>(response->getResponseData());
  const auto& domain = as<EppDomain>(info.getObject());
  std::cout << "info      " << domain.getName() << " is sponsored by " << domain.getClID()
            << " until " << dayOf(domain.getExDate()) << '\n';

  response = require(channel.send(EppCommandPoll("example-5")), channel);
  std::cout << "poll      " << response->getMsgQCount() << " queued: " << response->getMsgQMessage()
            << '\n';

  // Reached only if every earlier step succeeded; otherwise the exception leaves and the session
  // is destroyed without this logout.
  response = require(channel.terminate(), channel);
  std::cout << "logout    " << describe(*response) << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  const char* password = std::getenv("EPP_PASSWORD");
  // Eight counts the program's own name and its seven arguments.
  if (argc != 8 || !password) {
    std::cerr << "usage: EPP_PASSWORD=... " << argv[0]
              << " HOST PORT KEY CERTIFICATE ANCHORS CLIENT_ID DOMAIN\n";
    return 2;
  }

  xercesc::XMLPlatformUtils::Initialize();
  int status = EXIT_SUCCESS;
  try {
    // The session and its entities are local to this call, so they are gone before Terminate, also
    // when it throws. atoi turns a port that is not a number into 0.
    runSession(
        {argv[1], std::atoi(argv[2]), argv[3], argv[4], argv[5], argv[6], argv[7], password});
  } catch (const std::runtime_error& error) {
    std::cerr << "failed: " << error.what() << '\n';
    status = EXIT_FAILURE;
  }
  xercesc::XMLPlatformUtils::Terminate();
  return status;
}
