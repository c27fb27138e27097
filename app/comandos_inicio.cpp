// The start screen's commands: whether a save exists, the package credits and the start lists.
#include "app/comandos_grupos.h"

#include "app/resumos.h"
#include "career/save/save.h"
#include "career/season/novo_jogo.h"
#include "career/world/consultas.h"
#include "career/world/pacote.h"

Resultado tem_save(Contexto&) { return json_booleano(existe_save()); }

Resultado creditos_base(Contexto&) { return json_frase(creditos_do_pacote()); }

Resultado listar_paises(Contexto&) { return json_de(resumo_dos_paises()); }

Resultado listar_paises_do_mundo(Contexto&) { return json_de(paises_do_mundo()); }

Resultado listar_clubes(Contexto&) { return json_de(clubes_iniciais()); }
