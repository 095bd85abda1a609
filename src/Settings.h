#pragma once
// What a build would fix, read from the settings file: the storefront's endpoints and
// domains, the platform string, the stand-alone download URL, the environment name and
// an extra trusted certificate. Every key is optional; an absent one keeps its default.
#include <string>
#include <vector>

#include "Core/Json.h"

struct Settings {
    std::string defaultGraphqlUrl;
    std::vector<std::string> urls;  ///< the fallback endpoints
    std::string webDomain;
    std::string devDomain;
    std::string webRoot;
    std::string cdnBaseUrl;
    std::string countryListUrl;
    std::string payBaseUrl;
    std::string accountBaseUrl;
    std::string standaloneUrl;
    std::string platform;
    std::string environment;
    std::string trustedCertificate;  ///< PEM text, or the path of a PEM file
    Core::Json raw = Core::Json::object();

    /// Reads a settings object. Fails with std::invalid_argument naming the key at fault:
    /// a value of the wrong type, or an endpoint that is neither HTTPS nor on loopback.
    static Settings FromJson(const Core::Json& json);
};
