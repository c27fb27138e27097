#pragma once
// The installation's identity for the online ranking: its random id, the nickname,
// the participation switch and when it was made. Lives in `instalacao.json`.
#include <cstdint>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

struct Instalacao {
    std::string id;
    std::optional<std::string> apelido;
    bool ranking = true;
    uint64_t criada_em = 0;

    bool operator==(const Instalacao&) const = default;
};

// The shared state: the one record of the running program behind its lock. Lock order:
// this lock before the queue's (TRAVA_DA_FILA), never together with the career's.
struct Instalado {
    std::mutex trava;
    Instalacao instalacao;
};

// At start-up: the record in the file, or a new one written at once when the file
// can't be read as one (or its id is empty).
Instalacao ler_instalacao();
// A new identity (random v4 UUID, no nickname, ranking on, created now); writes nothing.
Instalacao nova_instalacao();
// Replaces the file atomically (creating the data folder); a failure is ignored.
void gravar_instalacao(const Instalacao& instalacao);

// The file's text: one key per line, two-space indent, no final line feed.
std::string texto_do_arquivo(const Instalacao& instalacao);
// Reads the file's text; none when it isn't a valid record.
std::optional<Instalacao> instalacao_de_texto(std::string_view texto);
// The commands' answer: compact JSON object, keys in field order.
std::string instalacao_para_json(const Instalacao& instalacao);

// Controls removed, White_Space trimmed, at most 24 characters; none when nothing is left.
std::optional<std::string> limpar_apelido(std::string_view texto);

// The ranking commands; each answers a copy of the record as it leaves it.
Instalacao estado_instalacao(Instalado& instalado);
Instalacao definir_ranking(Instalado& instalado, bool ligado);
Instalacao definir_apelido(Instalado& instalado, std::string_view apelido);
