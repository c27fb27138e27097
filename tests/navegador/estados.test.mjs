// The state a screen is left in by what the player just did, at the window's own size and
// at its minimum (1100×800, 1024×768): the player card opens at its top with the focus on
// "Fechar"; another club's "Propor" is off while the window is closed; a club's squad sorts
// by its headers as the own squad does; an accepted purchase leaves "Enviar proposta" off
// in both modes; a club's page keeps the player's place when it is drawn again, and "Voltar"
// brings the clubs' list back where he left it.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { abrirAmbiente, esperarAsCargas, TAMANHOS, esperarNaPagina, abrirAba, semFalha } from "./ambiente.mjs";

let ambiente;

before(async () => {
  ambiente = await abrirAmbiente("qv-estados-");
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

// A closed season of a player, as the turn writes it into his record.
const temporadaJogada = (sigla, temporada, idade) => ({ temporada, clube: sigla, divisao: 1, idade, jogos: 31, gols: 6,
  assistencias: 4, nota: 7.2, melhor_partida: 2, habilidade: 71 });

// ---------------------------------------------------------------- the player card

// The card's box against the window, and its body (what scrolls between the box's top and
// its footer): the body's scroll, how much taller its content is, and whether the name and
// the ability lie inside its visible part.
function medirFicha() {
  const caixa = document.querySelector("#ficha .modal-caixa");
  const corpo = caixa.querySelector(".modal-corpo");
  const c = caixa.getBoundingClientRect();
  const topo = corpo.getBoundingClientRect().top + corpo.clientTop, base = topo + corpo.clientHeight;
  const dentro = (id) => {
    const r = document.getElementById(id).getBoundingClientRect();
    return r.height > 0 && r.top >= topo - 0.5 && r.bottom <= base + 0.5;
  };
  return {
    rolada: caixa.scrollTop + corpo.scrollTop,
    sobra: corpo.scrollHeight - corpo.clientHeight,
    naJanela: c.top >= -0.5 && c.bottom <= innerHeight + 0.5,
    nome: dentro("ficha-nome"),
    habilidade: dentro("ficha-habilidade"),
    foco: document.activeElement ? document.activeElement.id : null,
    carreira: document.querySelectorAll("#ficha-carreira tbody tr").length,
  };
}

// The body scrolled to its end: "Fechar" inside the box's visible part.
function fecharAoAlcance() {
  const caixa = document.querySelector("#ficha .modal-caixa");
  const corpo = caixa.querySelector(".modal-corpo");
  corpo.scrollTop = corpo.scrollHeight;
  const c = caixa.getBoundingClientRect();
  const f = document.querySelector("#ficha-fechar").getBoundingClientRect();
  return f.height > 0 && f.top >= c.top - 0.5 && f.bottom <= c.top + caixa.clientTop + caixa.clientHeight + 0.5;
}

test("a ficha de quem já jogou uma temporada abre do topo, o nome e a habilidade à vista e o foco em Fechar, do elenco e do mercado", async () => {
  let meu, outro;
  const { p } = await ambiente.carreiraSalva((s) => {
    const elenco = s.clubes[s.clube].elenco;
    meu = elenco.find((j) => j.posicao !== "Goleiro");
    meu.historico = [temporadaJogada(s.clubes[s.clube].sigla, s.temporada - 1, meu.idade - 1)];
    const clube = s.clubes.find((c) => c.id !== s.clube && c.pais === s.clubes[s.clube].pais && c.divisao === 1);
    outro = clube.elenco.find((j) => j.posicao !== "Goleiro");
    outro.historico = [temporadaJogada(clube.sigla, s.temporada - 1, outro.idade - 1)];
  });
  const falhas = [];
  const conferir = (onde, m) => {
    assert.ok(m.carreira === 1 && m.sobra > 0, onde + ": a ficha com a carreira é mais alta que o seu corpo " + JSON.stringify(m));
    const visto = [m.rolada, m.naJanela, m.nome, m.habilidade, m.foco];
    if (JSON.stringify(visto) !== JSON.stringify([0, true, true, true, "ficha-fechar"])) {
      falhas.push(onde + ": " + JSON.stringify(m));
    }
  };
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });

    // From the squad, by the name in the table.
    await abrirAba(p, "elenco");
    await esperarAsCargas(p, () => p.click(`#tabela-elenco tr[data-id="${meu.id}"] .nome-jogador`), "a ficha do elenco");
    await p.locator("#ficha").waitFor();
    conferir(onde + ", do elenco", await p.evaluate(medirFicha));
    assert.ok(await p.evaluate(fecharAoAlcance), onde + ": Fechar ao alcance com o corpo rolado");
    await p.keyboard.press("Escape");

    // From the market, by the name in the search: the box left scrolled down by the last card.
    await abrirAba(p, "mercado");
    await esperarAsCargas(p, () => p.fill("#f-texto", outro.nome), "a busca pelo nome");
    await esperarNaPagina(p, (id) => document.querySelector(`#tabela-mercado tr[data-id="${id}"]`), "a linha do jogador", outro.id);
    await esperarAsCargas(p, () => p.click(`#tabela-mercado tr[data-id="${outro.id}"] .nome-jogador`), "a ficha do mercado");
    await p.locator("#ficha").waitFor();
    conferir(onde + ", do mercado", await p.evaluate(medirFicha));
    await p.keyboard.press("Escape");
    // Emptying the field searches again a moment later: its answer lands before the next step.
    await esperarAsCargas(p, () => p.fill("#f-texto", ""), "a busca do campo vazio");
  }
  assert.deepEqual(falhas, []);
  await semFalha(p);
  await p.close();
});

// ---------------------------------------------------------------- a rival's academy

// Opens another club's page from the clubs' list of the coach's division (its last card),
// on the sub-tab `painel` when given; answers the club's id.
async function abrirOutroClube(p, painel) {
  await abrirAba(p, "times");
  await esperarNaPagina(p, () => document.querySelectorAll("#times-grade .time-cartao").length > 5, "a lista de times");
  const id = await p.evaluate(() => [...document.querySelectorAll("#times-grade .time-cartao:not(.seu)")].pop().dataset.id);
  await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${id}"]`), "a página do clube");
  if (painel) await esperarAsCargas(p, () => p.click(`#tc-abas [data-tc="${painel}"]`), "o painel " + painel);
  return Number(id);
}

// Every card's "Propor" in the club page's academy: its text and whether it is off (null for
// a card without one).
function botoesDePropor() {
  return Array.from(document.querySelectorAll("#tc-base-grade .jovem")).map((cartao) => {
    const b = Array.from(cartao.querySelectorAll("button")).find((x) => x.textContent.startsWith("Propor"));
    return b ? { desligado: b.disabled, texto: b.textContent } : null;
  });
}

test("com a janela fechada, todo Propor da academia de outro clube fica desligado; com ela aberta, ligado", async () => {
  for (const [rodada, fechada] of [[0, false], [5, true]]) {
    const { p } = await ambiente.carreiraSalva((s) => { s.rodada = rodada; });
    for (const [largura, altura] of TAMANHOS) {
      const onde = `rodada ${rodada}, ${largura}×${altura}`;
      await p.setViewportSize({ width: largura, height: altura });
      await abrirOutroClube(p, "base");
      const aviso = await p.evaluate(() => {
        const a = document.querySelector("#tc-base-aviso");
        const r = a.getBoundingClientRect();
        return { visivel: !a.hidden && r.height > 0 && r.right <= innerWidth, texto: a.textContent };
      });
      const botoes = await p.evaluate(botoesDePropor);
      assert.ok(botoes.length > 0 && botoes.every((b) => b !== null), onde + ": cada garoto com o seu Propor " + JSON.stringify(botoes));
      if (fechada) {
        assert.ok(aviso.visivel && aviso.texto.startsWith("A janela de transferências está fechada — a próxima abre na rodada ") &&
          aviso.texto.endsWith(". Dá para olhar a academia, não para propor."), onde + ": " + JSON.stringify(aviso));
        assert.deepEqual(botoes.filter((b) => !b.desligado), [], onde + ": nenhum Propor ligado");
      } else {
        assert.equal(aviso.visivel, false, onde + ": sem aviso com a janela aberta");
        assert.deepEqual(botoes.filter((b) => b.desligado), [], onde + ": todo Propor ligado");
      }
      await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista de volta");
    }
    await semFalha(p);
    await p.close();
  }
});

// ---------------------------------------------------------------- a rival's squad sorted

// The club page's squad table: each header's sort mark and place, and the rows' order.
function tabelaDoTime() {
  const ths = Array.from(document.querySelectorAll("#tabela-time th[data-col]"));
  const linhas = Array.from(document.querySelectorAll("#tabela-time tbody tr"));
  const coluna = (tr, i) => tr.children[i].textContent;
  return {
    marcas: Object.fromEntries(ths.map((th) => [th.dataset.col, th.getAttribute("aria-sort")])),
    lugares: ths.map((th) => { const r = th.getBoundingClientRect(); return [Math.round(r.left), Math.round(r.width)]; }),
    focaveis: ths.every((th) => th.tabIndex === 0),
    dicas: [...new Set(ths.map((th) => th.title))],
    ids: linhas.map((tr) => Number(tr.dataset.id)),
    titulares: linhas.filter((tr) => tr.classList.contains("titular")).map((tr) => [Number(coluna(tr, 4)), Number(coluna(tr, 3))]),
    reservas: linhas.filter((tr) => tr.classList.contains("reserva")).map((tr) => [Number(coluna(tr, 4)), Number(coluna(tr, 3))]),
    separador: linhas.findIndex((tr) => tr.classList.contains("separador")),
    foco: document.activeElement && document.activeElement.dataset ? document.activeElement.dataset.col || null : null,
  };
}

const soAMarca = (marcas) => Object.entries(marcas).filter(([, v]) => v !== "none");
const emOrdem = (lista, antes) => lista.every((x, i) => i === 0 || antes(lista[i - 1], x));

test("o elenco de outro clube ordena pelos cabeçalhos como o seu: clique, Enter e Espaço, aria-sort, e a ordem volta com a página", async () => {
  const { p } = await ambiente.carreiraSalva();
  // Every day the keys could start, counted: an Enter meant for a header must not play one.
  await p.evaluate(() => {
    window.__dias = 0;
    const chamarDaPagina = window.chamar;
    window.chamar = (cmd, args) => {
      if (["assistir", "avancar", "mundial_avancar"].includes(cmd)) window.__dias++;
      return chamarDaPagina(cmd, args);
    };
  });
  const DICA = "Ordenar por esta coluna (o terceiro clique volta à ordem do elenco)";
  const cabecalho = (col) => `#tabela-time th[data-col="${col}"]`;
  const marcado = (col, sentido) => esperarNaPagina(p, ([c, s]) =>
    document.querySelector(`#tabela-time th[data-col="${c}"]`).getAttribute("aria-sort") === s, col + " " + sentido, [col, sentido]);
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    const clube = await abrirOutroClube(p);
    const antes = await p.evaluate(tabelaDoTime);
    const doElenco = await p.evaluate((c) => chamar("elenco", { clube: c }), clube);
    assert.equal(antes.ids.length, doElenco.length, onde);
    assert.ok(antes.focaveis, onde + ": cada cabeçalho recebe o foco");
    assert.deepEqual(antes.dicas, [DICA], onde);
    assert.deepEqual(soAMarca(antes.marcas), [], onde + ": na ordem do elenco");

    // "Hab" by clicks: down, up, then the squad's own order; the starters stay on top.
    await esperarAsCargas(p, () => p.click(cabecalho("habilidade")), "o clique em Hab");
    await marcado("habilidade", "descending");
    let t = await p.evaluate(tabelaDoTime);
    assert.deepEqual(soAMarca(t.marcas), [["habilidade", "descending"]], onde);
    assert.ok(emOrdem(t.titulares, (a, b) => a[0] >= b[0]) && emOrdem(t.reservas, (a, b) => a[0] >= b[0]),
      onde + ": da maior habilidade para a menor " + JSON.stringify([t.titulares, t.reservas]));
    assert.equal(t.separador, t.titulares.length, onde + ": o separador logo abaixo dos titulares");
    assert.deepEqual(t.lugares, antes.lugares, onde + ": nenhum título sai do lugar com a seta");
    await esperarAsCargas(p, () => p.click(cabecalho("habilidade")), "o segundo clique em Hab");
    await marcado("habilidade", "ascending");
    t = await p.evaluate(tabelaDoTime);
    assert.ok(emOrdem(t.titulares, (a, b) => a[0] <= b[0]) && emOrdem(t.reservas, (a, b) => a[0] <= b[0]), onde);
    await esperarAsCargas(p, () => p.click(cabecalho("habilidade")), "o terceiro clique em Hab");
    await marcado("habilidade", "none");
    assert.deepEqual((await p.evaluate(tabelaDoTime)).ids, antes.ids, onde + ": o terceiro clique volta à ordem do elenco");

    // "Idade" by the keys on the focused header: Enter sorts (youngest first) and plays no day, Space reverses.
    await p.focus(cabecalho("idade"));
    await esperarAsCargas(p, () => p.keyboard.press("Enter"), "o Enter em Idade");
    await marcado("idade", "ascending");
    await esperarAsCargas(p, () => p.keyboard.press(" "), "o Espaço em Idade");
    await marcado("idade", "descending");
    t = await p.evaluate(tabelaDoTime);
    assert.ok(emOrdem(t.titulares, (a, b) => a[1] >= b[1]) && emOrdem(t.reservas, (a, b) => a[1] >= b[1]),
      onde + ": do mais velho para o mais novo " + JSON.stringify([t.titulares, t.reservas]));
    assert.equal(t.foco, "idade", onde + ": o foco fica no cabeçalho");
    assert.deepEqual(await p.evaluate(() => [window.__dias, document.querySelector("#ao-vivo").hidden,
      document.querySelector("#modal").hidden]), [0, true, true], onde + ": nenhum dia jogado pelas teclas");

    // Its own state: the own squad's order untouched, and the club's kept when the page opens again.
    assert.deepEqual(await p.evaluate(() => [estado.ordem.col, times.ordem.col, times.ordem.desc]), [null, "idade", true], onde);
    await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista de volta");
    await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${clube}"]`), "a página de novo");
    const deNovo = await p.evaluate(tabelaDoTime);
    assert.deepEqual([soAMarca(deNovo.marcas), deNovo.ids], [[["idade", "descending"]], t.ids], onde + ": a ordem guardada");
    // Back to the squad's own order for the next size.
    await esperarAsCargas(p, () => p.click(cabecalho("idade")), "o terceiro toque em Idade");
    await marcado("idade", "none");
    await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista de volta");
  }
  await semFalha(p);
  await p.close();
});

// ---------------------------------------------------------------- an accepted purchase

// The negotiation's send button: off or on, and inside the box's visible part and the window.
function enviarDaNegociacao() {
  const caixa = document.querySelector("#negociar .modal-caixa");
  const c = caixa.getBoundingClientRect();
  const b = document.querySelector("#neg-enviar");
  const r = b.getBoundingClientRect();
  return {
    desligado: b.disabled,
    aVista: r.height > 0 && r.top >= c.top - 0.5 && r.bottom <= c.top + caixa.clientTop + caixa.clientHeight + 0.5 &&
      r.bottom <= innerHeight + 0.5,
    modo: document.querySelector(".neg-abas .aba.ativa").dataset.modo,
  };
}

test("depois de uma compra ou um empréstimo aceito, Enviar proposta fica desligado nas duas abas até a negociação abrir de novo", async () => {
  const { p } = await ambiente.carreiraSalva((s) => { s.clubes[s.clube].caixa = 5e9; });
  await abrirAba(p, "mercado");
  await esperarAsCargas(p, () => p.check("#f-negociaveis"), "só quem eu alcanço");
  const alvos = await p.evaluate(() => Array.from(document.querySelectorAll("#tabela-mercado tbody tr")).map((tr) => tr.dataset.id));
  assert.ok(alvos.length >= 3, "jogadores ao alcance: " + alvos.length);
  for (const [i, [largura, altura]] of TAMANHOS.entries()) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    const negociar = (id) => esperarAsCargas(p, () => p.click(`#tabela-mercado tr[data-id="${id}"] .acao`), "a negociação");
    await negociar(alvos[i]);
    assert.deepEqual(await p.evaluate(enviarDaNegociacao), { desligado: false, aVista: true, modo: "compra" }, onde);

    // The asked fee and wage: the club sells and the player signs.
    await esperarAsCargas(p, () => p.click("#neg-enviar"), "a proposta e o redesenho do mercado");
    assert.equal(await p.getAttribute("#neg-resposta", "class"), "neg-resposta sim", onde + ": " + await p.textContent("#neg-resposta"));
    const passos = [await p.evaluate(enviarDaNegociacao)];
    for (const modo of ["emprestimo", "compra"]) {
      await p.click(`.neg-abas .aba[data-modo="${modo}"]`);
      passos.push(await p.evaluate(enviarDaNegociacao));
    }
    assert.deepEqual(passos, [{ desligado: true, aVista: true, modo: "compra" }, { desligado: true, aVista: true, modo: "emprestimo" },
      { desligado: true, aVista: true, modo: "compra" }], onde + ": desligado depois da compra, nas duas abas");
    assert.equal(await p.isVisible("#neg-resposta"), true, onde + ": a resposta verde fica");

    // Opened again, for another player: a new negotiation, its button on.
    await p.click("#neg-cancelar");
    await negociar(alvos[alvos.length - 1 - i]);
    assert.deepEqual(await p.evaluate(enviarDaNegociacao), { desligado: false, aVista: true, modo: "compra" }, onde + ": de novo");
    await p.click("#neg-cancelar");
  }

  // A loan taken, paying the whole wage: the same in both tabs.
  // One filter at a time: two searches under way could draw in either order.
  await esperarAsCargas(p, () => p.uncheck("#f-negociaveis"), "todos");
  await esperarAsCargas(p, () => p.check("#f-emprestimo"), "só empréstimo");
  const emprestavel = await p.evaluate(() => Array.from(document.querySelectorAll("#tabela-mercado tbody tr"))
    .find((tr) => tr.children[8].textContent.endsWith("% do salário")).dataset.id);
  await esperarAsCargas(p, () => p.click(`#tabela-mercado tr[data-id="${emprestavel}"] .acao`), "a negociação do empréstimo");
  await p.click('.neg-abas .aba[data-modo="emprestimo"]');
  await p.selectOption("#neg-participacao", "100");
  await esperarAsCargas(p, () => p.click("#neg-enviar"), "o pedido e o redesenho do mercado");
  assert.equal(await p.getAttribute("#neg-resposta", "class"), "neg-resposta sim", "empréstimo: " + await p.textContent("#neg-resposta"));
  const passos = [];
  for (const modo of ["compra", "emprestimo"]) {
    await p.click(`.neg-abas .aba[data-modo="${modo}"]`);
    passos.push(await p.evaluate(enviarDaNegociacao));
  }
  assert.deepEqual(passos.map((x) => [x.modo, x.desligado]), [["compra", true], ["emprestimo", true]], "depois do empréstimo");
  await p.click("#neg-cancelar");
  await semFalha(p);
  await p.close();
});

// ---------------------------------------------------------------- a club's page keeps its place

// The main area's scroll, how far it can go, and where the club page's sub-tab bar stands.
function lugarDoPainel() {
  const painel = document.querySelector("#painel");
  const abas = document.querySelector("#tc-abas").getBoundingClientRect();
  return { rolada: painel.scrollTop, maximo: painel.scrollHeight - painel.clientHeight, abas: Math.round(abas.top) };
}

// The main area scrolled to `y` (or as far as it goes); answers where it stopped.
const rolarPainel = (p, y) => p.evaluate((alvo) => {
  const painel = document.querySelector("#painel");
  painel.scrollTop = alvo;
  return painel.scrollTop;
}, y);

// The id of a club card other than the coach's wholly inside the main area's visible part,
// so that clicking it scrolls nothing.
const cartaoAVista = (p) => p.evaluate(() => {
  const painel = document.querySelector("#painel").getBoundingClientRect();
  const c = Array.from(document.querySelectorAll("#times-grade .time-cartao:not(.seu)")).find((e) => {
    const r = e.getBoundingClientRect();
    return r.top >= painel.top && r.bottom <= painel.bottom;
  });
  return c ? c.dataset.id : null;
});

test("a página de um clube abre do topo, guarda o lugar quando se redesenha (a proposta aceita, as subabas, a ordenação), e o Voltar devolve a lista onde estava", async () => {
  // Money for a boy, and the rivals' academies full after an intake: a page that scrolls.
  const { p } = await ambiente.carreiraSalva((s) => {
    const meu = s.clubes[s.clube];
    meu.caixa = 5e9;
    for (const c of s.clubes.filter((x) => x.id !== s.clube && x.pais === meu.pais && x.divisao === meu.divisao)) {
      const modelos = c.base.slice();
      for (const modelo of modelos.slice(0, 12 - modelos.length)) {
        c.base.push({ ...modelo, id: s.proximo_id++, nome: modelo.nome + " Júnior" });
      }
    }
  });
  const lista = () => !document.querySelector("#times-lista").hidden &&
    document.querySelector("#times-grade .time-cartao") !== null;
  for (const [largura, altura] of TAMANHOS) {
    const onde = `${largura}×${altura}`;
    await p.setViewportSize({ width: largura, height: altura });
    await abrirAba(p, "times");
    await esperarNaPagina(p, () => document.querySelectorAll("#times-grade .time-cartao").length > 5, "a lista de times");

    // The list scrolled down, a club opened from there: the page at its top, its name in view.
    const lugarDaLista = await rolarPainel(p, 170);
    assert.ok(lugarDaLista > 100, onde + ": a lista rola (" + lugarDaLista + ")");
    const clube = await cartaoAVista(p);
    assert.ok(clube, onde + ": um clube à vista");
    await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${clube}"]`), "a página do clube");
    assert.equal((await p.evaluate(lugarDoPainel)).rolada, 0, onde + ": a página aberta do topo");

    // Its academy scrolled to the foot, the last boy's offer sent and taken: the page
    // drawn again without him, where the player was.
    await esperarAsCargas(p, () => p.click('#tc-abas [data-tc="base"]'), "a base do clube");
    const garotos = await p.$$eval("#tc-base-grade .jovem", (cs) => cs.map((c) => c.dataset.id));
    const naBase = await rolarPainel(p, 1e6);
    assert.ok(naBase > 100, onde + ": a página rola até a academia (" + naBase + ")");
    const propor = p.locator(`#tc-base-grade .jovem[data-id="${garotos[garotos.length - 1]}"] .acao-propor`);
    await propor.click();
    assert.match(await propor.textContent(), /^Confirmar /, onde);
    await esperarAsCargas(p, () => propor.click(), "a proposta e a página de novo");
    await esperarNaPagina(p, (id) => !document.querySelector(`#tc-base-grade .jovem[data-id="${id}"]`), "o garoto fora da academia deles",
      garotos[garotos.length - 1]);
    const depois = await p.evaluate(lugarDoPainel);
    assert.ok(depois.rolada > 100 && depois.rolada === Math.min(naBase, depois.maximo),
      onde + ": o lugar guardado depois da proposta aceita " + JSON.stringify([naBase, depois, await p.textContent("#status")]));

    // The sub-tabs and a header's sort draw the same page again: the bar stays under the pointer.
    const naBarra = await rolarPainel(p, await p.evaluate(() => document.querySelector("#painel").scrollTop +
      document.querySelector("#tc-abas").getBoundingClientRect().top - document.querySelector("#painel").getBoundingClientRect().top - 60));
    const antes = await p.evaluate(lugarDoPainel);
    assert.ok(naBarra > 50, onde + ": a página rolada com a barra das subabas à vista " + JSON.stringify(antes));
    await esperarAsCargas(p, () => p.click('#tc-abas [data-tc="elenco"]'), "o elenco do clube");
    const noElenco = await p.evaluate(lugarDoPainel);
    assert.deepEqual([noElenco.rolada, noElenco.abas], [antes.rolada, antes.abas], onde + ": a subaba Elenco no mesmo lugar");
    await esperarAsCargas(p, () => p.click('#tabela-time th[data-col="habilidade"]'), "a ordenação");
    assert.equal((await p.evaluate(lugarDoPainel)).rolada, antes.rolada, onde + ": a ordenação no mesmo lugar");
    await esperarAsCargas(p, () => p.click('#tabela-time th[data-col="habilidade"]'), "a ordenação");
    await esperarAsCargas(p, () => p.click('#tabela-time th[data-col="habilidade"]'), "a ordem do elenco");
    await esperarAsCargas(p, () => p.click('#tc-abas [data-tc="trofeus"]'), "os troféus do clube");
    const trofeus = await p.evaluate(lugarDoPainel);
    assert.equal(trofeus.rolada, Math.min(antes.rolada, trofeus.maximo), onde + ": a subaba Troféus no mesmo lugar, até onde ela vai");
    await esperarAsCargas(p, () => p.click('#tc-abas [data-tc="elenco"]'), "o elenco do clube");

    // "Voltar" and Escape: the list where the player left it.
    await esperarAsCargas(p, () => p.click("#times-voltar"), "a lista de volta");
    await esperarNaPagina(p, lista, "a lista à vista");
    assert.equal((await p.evaluate(lugarDoPainel)).rolada, lugarDaLista, onde + ": o Voltar devolve a lista ao lugar");
    await esperarAsCargas(p, () => p.click(`#times-grade .time-cartao[data-id="${clube}"]`), "a página do clube");
    assert.equal((await p.evaluate(lugarDoPainel)).rolada, 0, onde + ": a página aberta do topo");
    await esperarAsCargas(p, () => p.keyboard.press("Escape"), "a lista pelo Escape");
    await esperarNaPagina(p, lista, "a lista à vista");
    assert.equal((await p.evaluate(lugarDoPainel)).rolada, lugarDaLista, onde + ": o Escape devolve a lista ao lugar");
  }
  await semFalha(p);
  await p.close();
});
