// The day on screen in Chromium, on a fake clock: the counted round of a made-up day, the
// watched match against the test server's engine, and the dots pitch of a day played whole.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import { join } from "node:path";
import {
  abrirAmbiente, comARegra, conferirTrocaPorDoisCliques, cortadosNaPagina, esperarAte, TAMANHOS,
} from "./ambiente.mjs";

let ambiente, p;

before(async () => {
  ambiente = await abrirAmbiente("qv-partida-");
  p = await ambiente.contexto.newPage();
  await p.setViewportSize({ width: 1280, height: 800 });
  // The page's time stands still but for runFor: frames, timers and performance.now().
  await p.clock.install({ time: new Date("2026-12-17T12:00:00Z") });
  await p.clock.pauseAt(new Date("2026-12-17T12:00:05Z"));
  await p.addInitScript({ content: ambiente.scriptDaPonte });
  await p.goto(ambiente.base + "/index.html");
  await p.evaluate(async () => {
    entrarNoJogo(await chamar("novo_jogo", { opts: { tecnico: "Ana", clube: 0, seed: 7 } }));
  });
  await p.locator("#tela-jogo").waitFor();
  // Every command the page sends, with the number of engine requests in flight at once;
  // `__segurar` holds the next partida_rodar_ate until `__soltar()`.
  await p.evaluate(() => {
    window.__chamadas = [];
    window.__noAr = 0;
    window.__maxNoAr = 0;
    window.__segurar = false;
    const original = window.chamar;
    window.chamar = async (cmd, args) => {
      window.__chamadas.push(cmd);
      const motor = cmd === "partida_rodar_ate" || cmd === "partida_quadros";
      if (motor) window.__maxNoAr = Math.max(window.__maxNoAr, ++window.__noAr);
      try {
        if (cmd === "partida_rodar_ate" && window.__segurar) {
          window.__segurar = false;
          await new Promise((soltar) => { window.__soltar = soltar; });
        }
        return await original(cmd, args);
      } finally {
        if (motor) window.__noAr--;
      }
    };
  });
});

after(async () => {
  if (ambiente) await ambiente.fechar();
});

const esperar = (condicao, arg, rotulo) => esperarAte(() => p.evaluate(condicao, arg), rotulo || String(condicao));

const texto = (seletor) => p.textContent(seletor);
// The moment after the round's result comes up, when it takes no key, passed on the fake clock.
const depoisDoRespiro = () => p.clock.runFor(1000);
// The banner animates on the compositor's own clock, which the fake one does not move.
const aberto = (seletor) => p.evaluate((s) => !document.querySelector(s).hidden, seletor);

const DIA = {
  rodada: 3, meio_de_semana: false, seu_jogo: null, mensagens: [], copa: [], continental: [], jogos: [],
  selecao: [], tem_quadros: false,
  por_minuto: Array.from({ length: 90 }, (_, i) => ({
    posse: [51, 49], chutes: [i + 1, 0], no_gol: [0, 0], desarmes: [0, 0], erros_passe: [0, 0], gols: [0, 0],
  })),
  ao_vivo: [
    {
      divisao: 1, torneio: "", mandante: "Casa", visitante: "Fora", sigla_m: "CAS", sigla_v: "FOR", publico: 12345,
      seu_jogo: true, craque: { nome: "Zé", nota: 8.4 },
      lances: [
        { minuto: 10, casa: true, tipo: "gol", jogador: "Ana" },
        { minuto: 10, casa: true, tipo: "gol", jogador: "Bia" },
        { minuto: 20, casa: false, tipo: "amarelo", jogador: "Caio" },
        { minuto: 60, casa: false, tipo: "gol", jogador: "Duda" },
      ],
    },
    {
      divisao: 1, torneio: "", mandante: "Xis", visitante: "Ypsilon", sigla_m: "XIS", sigla_v: "YPS", publico: 800,
      seu_jogo: false, craque: null, lances: [{ minuto: 80, casa: false, tipo: "gol", jogador: "Eva" }],
    },
  ],
};

test("a contagem: meio tempo em 45 e 46, dois gols num passo dão um aviso, pular não dá aviso, 1/2/4×, Enter só no fim", async () => {
  await p.evaluate((r) => {
    window.__avisos = [];
    const anunciar = window.anunciarGol;
    window.anunciarGol = (jogo, lance, casa, fora) => {
      window.__avisos.push(lance.jogador + " " + casa + "x" + fora);
      return anunciar(jogo, lance, casa, fora);
    };
    iniciarAoVivo(r);
  }, DIA);
  assert.equal(await texto("#av-relogio"), "0' · 1º tempo");
  assert.equal(await p.isVisible("#av-destaque"), true);
  assert.equal(await p.isVisible("#av-pontinhos"), false);  // no frames kept
  assert.equal(await texto("#av-publico"), "12.345 pagantes");
  assert.equal(await texto("#av-estat"), "51%posse de bola49%" + "1finalizações0" + "0no gol0" + "0desarmes0" +
    "0erros de passe0");

  // Both goals of minute 10 show in one step: one banner, for the later one, with 2 x 0.
  await p.clock.runFor(18000);
  assert.equal(await texto("#av-relogio"), "9' · 1º tempo");
  await p.clock.runFor(2000);
  assert.equal(await texto("#av-relogio"), "10' · 1º tempo");
  assert.deepEqual(await p.evaluate(() => window.__avisos), ["Bia 2x0"]);
  assert.equal(await texto("#gol-quem"), "Bia · Casa · 10'");
  assert.equal(await texto("#gol-placar"), "2 x 0");
  assert.equal(await aberto("#gol-aviso"), true);
  // Shown at 19 s (minute 9.5 rounds to 10): leaving from 2,200 ms on, gone 450 ms later.
  await p.clock.runFor(1300);
  assert.equal(await p.evaluate(() => document.querySelector("#gol-aviso").classList.contains("saindo")), true);
  await p.clock.runFor(400);
  assert.equal(await aberto("#gol-aviso"), false);

  await p.clock.runFor(90000 - 21700);
  assert.equal(await texto("#av-relogio"), "45' · 1º tempo");
  await p.clock.runFor(2000);
  assert.equal(await texto("#av-relogio"), "46' · 2º tempo");
  assert.equal(await p.evaluate(() => document.querySelector("#av-lista .av-jogo.seu .ev").textContent),
    "⚽ Ana 10' · ⚽ Bia 10' · ▯ Caio 20'");

  // 2× makes a minute 1 s, 4× half a second, and then back to 1×.
  await p.click("#av-velocidade");
  assert.equal(await texto("#av-velocidade"), "2×");
  await p.clock.runFor(1000);
  assert.equal(await p.evaluate(() => vivo.minuto), 47);
  await p.click("#av-velocidade");
  assert.equal(await texto("#av-velocidade"), "4×");
  await p.clock.runFor(500);
  assert.equal(await p.evaluate(() => vivo.minuto), 48);
  await p.click("#av-velocidade");
  assert.equal(await texto("#av-velocidade"), "1×");

  // Enter before the end does nothing.
  await p.keyboard.press("Enter");
  assert.equal(await p.isVisible("#ao-vivo"), true);
  assert.equal(await p.isDisabled("#av-continuar"), true);

  // The skip from minute 48: the goal of minute 60 arrives with no banner; the best player
  // is named at the whistle.
  await p.click("#av-pular");
  assert.equal(await texto("#av-relogio"), "fim de jogo");
  assert.deepEqual(await p.evaluate(() => window.__avisos), ["Bia 2x0"]);
  assert.equal(await aberto("#gol-aviso"), false);
  assert.equal(await texto("#av-casa-gols") + " x " + await texto("#av-fora-gols"), "2 x 1");
  assert.equal(await p.evaluate(() => document.querySelector("#av-lista .av-jogo.seu .ev").textContent),
    "⚽ Ana 10' · ⚽ Bia 10' · ▯ Caio 20' · ⚽ Duda 60' · ⭐ Zé 8.4");
  // A second skip shows the same picture.
  await p.keyboard.press(" ");
  assert.equal(await p.evaluate(() => document.querySelector("#av-lista .av-jogo.seu .ev").textContent),
    "⚽ Ana 10' · ⚽ Bia 10' · ▯ Caio 20' · ⚽ Duda 60' · ⭐ Zé 8.4");
  assert.equal(await p.evaluate(() => document.querySelectorAll("#av-lista .av-jogo.mexeu").length), 2);

  await p.keyboard.press("Enter");
  assert.equal(await p.isVisible("#ao-vivo"), false);
  assert.equal(await p.isVisible("#modal"), true);
  assert.equal(await texto("#modal-titulo"), "Rodada 3");
  assert.equal(await texto("#modal-seu-jogo"), "Seu clube não jogou nesta rodada.");
  assert.equal(await p.isVisible("#modal-notas"), false);
  await depoisDoRespiro();
  await p.keyboard.press("Escape");
  assert.equal(await p.isVisible("#modal"), false);
  await p.evaluate(() => { window.anunciarGol = anunciarGol; });
});

test("o resultado: marcas, a estrela da rodada pelo desempate e o time da rodada fechado a cada dia", async () => {
  const vaga = (nome, papel, nota, gols, assistencias, x, y) => ({
    id: 1, nome, sigla: "CAS", posicao: papel, casa: true, nota, gols, assistencias, amarelos: 0, vermelho: false,
    seu: false, vaga: 0, x, y, papel,
  });
  const selecao = [vaga("Goleiro", "GOL", 7, 0, 0, 0.04, 0), vaga("Primeiro", "ZAG", 8.4, 1, 2, 0.3, -0.5),
    vaga("Segundo", "MEI", 8.4, 1, 2, 0.5, 0), vaga("Terceiro", "ATA", 8.0, 2, 0, 0.8, 0)];
  const seu = {
    mandante: "Casa", visitante: "Fora", placar: [2, 1], artilheiros: ["Ana 10'"], craque: null,
    posse: [55, 45], chutes: [9, 4], no_gol: [5, 2], faltas: [10, 12],
    notas: [{ id: 3, nome: "Rui", sigla: "CAS", posicao: "ZAG", casa: true, nota: 6.5, gols: 0, assistencias: 0,
      amarelos: 2, vermelho: true, seu: true }],
  };
  const r = { ...DIA, meio_de_semana: true, rodada: 12, seu_jogo: seu, selecao, ao_vivo: [],
    jogos: [{ mandante: "A", visitante: "B", placar: null, seu_jogo: false }] };
  await p.evaluate((dia) => iniciarAoVivo(dia), r);  // nothing to count: the result at once
  assert.equal(await p.isVisible("#ao-vivo"), false);
  assert.equal(await texto("#modal-titulo"), "Meio de semana · antes da 12ª rodada");
  assert.equal(await texto("#modal-jogos .p"), "—");
  assert.equal(await p.evaluate(() => document.querySelectorAll("#modal-notas-corpo .mk-am").length), 2);
  assert.equal(await p.evaluate(() => document.querySelectorAll("#modal-notas-corpo .mk-ver").length), 1);
  assert.equal(await p.evaluate(() => document.querySelectorAll("#modal-notas-corpo .mk.gol").length), 0);
  assert.equal(await texto("#modal-selecao-dica"),
    "os onze da rodada na sua divisão · 1-1-1 · ★ melhor da rodada: Primeiro (8.4)");
  await p.click("#modal-selecao-abrir");
  assert.equal(await p.getAttribute("#modal-selecao-abrir", "aria-expanded"), "true");
  assert.equal(await p.isVisible("#modal-selecao"), true);

  selecao[2].assistencias = 3;  // one more assist: the later one gets the star
  await p.evaluate((dia) => mostrarResultado(dia), r);
  assert.equal(await texto("#modal-selecao-dica"),
    "os onze da rodada na sua divisão · 1-1-1 · ★ melhor da rodada: Segundo (8.4)");
  assert.equal(await p.isVisible("#modal-selecao"), false);
  assert.equal(await p.getAttribute("#modal-selecao-abrir", "aria-expanded"), "false");
  // Continuar with both a new dismissal and a new offer opens the dismissal alone.
  await p.evaluate(() => {
    window.__abertas = [];
    window.__antes = [window.abrirDemissao, window.abrirProposta];
    window.abrirDemissao = () => window.__abertas.push("demissao");
    window.abrirProposta = () => window.__abertas.push("proposta");
    estado.demissaoNova = true;
    estado.propostaNova = true;
  });
  await p.click("#modal-fechar");
  assert.equal(await p.isVisible("#modal"), false);
  assert.deepEqual(await p.evaluate(() => {
    [window.abrirDemissao, window.abrirProposta] = window.__antes;
    estado.demissaoNova = false;
    estado.propostaNova = false;
    return window.__abertas;
  }), ["demissao"]);
});

// The result a day ends on comes up by itself, under the finger that closed the count or a
// card: it closes only by a key pressed once it is there. The count run to its end by
// Space; its "Continuar" taken by Enter (or by the mouse).
async function ateOFimDaContagem(dia = DIA) {
  await p.evaluate((r) => iniciarAoVivo(r), dia);
  await p.keyboard.press(" ");
  assert.equal(await p.isEnabled("#av-continuar"), true);
}
const resultadoAberto = () => aberto("#modal");

// `intervalo` ms after the Enter that brought the result up, a second one leaves it open;
// a press of its own, a moment later, closes it.
async function segundoEnterEUmDepois(intervalo) {
  await p.clock.runFor(intervalo);
  await p.keyboard.press("Enter");
  assert.equal(await resultadoAberto(), true, intervalo + " ms: o segundo Enter não fecha o resultado");
  await depoisDoRespiro();
  await p.keyboard.press("Enter");
  assert.equal(await resultadoAberto(), false, intervalo + " ms: um Enter depois fecha");
}

test("no fim da contagem, um segundo Enter 40 ou 120 ms depois do que a fechou e um Enter segurado deixam o resultado aberto", async () => {
  for (const intervalo of [40, 120]) {
    await ateOFimDaContagem();
    await p.keyboard.press("Enter");
    assert.equal(await resultadoAberto(), true, intervalo + " ms: o Enter fecha a contagem e abre o resultado");
    await segundoEnterEUmDepois(intervalo);
  }

  // Enter held for 0.8 s: the key's repeat, every 33 ms after the first half second, and its
  // release leave the result open, and the day behind it is not advanced.
  await ateOFimDaContagem();
  await p.evaluate(() => { window.__avancos = 0; window.__acionar = acionarAvanco; window.acionarAvanco = () => { window.__avancos++; }; });
  await p.keyboard.down("Enter");
  assert.equal(await resultadoAberto(), true);
  await p.clock.runFor(500);
  for (let t = 500; t < 800; t += 33) {
    await p.keyboard.down("Enter");
    await p.clock.runFor(33);
  }
  await p.keyboard.up("Enter");
  assert.deepEqual([await resultadoAberto(), await p.evaluate(() => window.__avancos)], [true, 0],
    "o Enter segurado não fecha o resultado nem avança o dia");
  // Nor does Space held on it, nor Escape pressed at once after it came up: the one closes
  // on the key's release, the other hides it.
  await depoisDoRespiro();
  await p.keyboard.press("Enter");
  assert.equal(await resultadoAberto(), false);
  await ateOFimDaContagem();
  await p.keyboard.press("Enter");
  await p.keyboard.down(" ");
  await p.keyboard.down(" ");
  await p.keyboard.up(" ");
  await p.keyboard.press("Escape");
  assert.equal(await resultadoAberto(), true, "Espaço e Escape logo depois não fecham o resultado");
  await depoisDoRespiro();
  await p.keyboard.press(" ");
  assert.equal(await resultadoAberto(), false, "um Espaço depois fecha");
  await p.evaluate(() => { window.acionarAvanco = window.__acionar; });
});

test("dois Enter no Fechar de uma ficha aberta sobre o resultado fecham a ficha e deixam o resultado aberto", async () => {
  const meu = await p.evaluate(async () => (await chamar("elenco", { clube: null }))[0]);
  const nota = { id: meu.id, nome: meu.nome, sigla: "CAS", posicao: "ZAG", casa: true, nota: 6.5, gols: 0,
    assistencias: 0, amarelos: 0, vermelho: false, seu: true };
  const dia = { ...DIA, seu_jogo: { mandante: "Casa", visitante: "Fora", placar: [1, 0], artilheiros: [], craque: null,
    posse: [50, 50], chutes: [1, 1], no_gol: [1, 0], faltas: [0, 0], notas: [nota] } };
  for (const intervalo of [40, 120, 250]) {
    await ateOFimDaContagem(dia);
    await p.click("#av-continuar");
    if (!(await p.evaluate(() => document.querySelector("#modal-notas").open))) await p.click("#modal-notas > summary");
    await p.click("#modal-notas-corpo .nome-jogador");
    await esperar(() => !document.querySelector("#ficha").hidden && document.activeElement.id === "ficha-fechar", null, "a ficha");
    await p.keyboard.press("Enter");
    assert.equal(await aberto("#ficha"), false, intervalo + " ms: o primeiro Enter fecha a ficha");
    await segundoEnterEUmDepois(intervalo);
  }
});

test("o resultado aberto pelo mouse mostra o foco em Continuar, onde o Enter age; sem outros jogos nem o título nem a caixa da lista", async () => {
  await ateOFimDaContagem();
  await p.click("#av-continuar");
  const anel = () => p.evaluate(() => {
    const c = getComputedStyle(document.activeElement);
    return [document.activeElement.id, c.outlineStyle, c.outlineWidth];
  });
  assert.deepEqual(await anel(), ["modal-fechar", "solid", "2px"]);
  // The day had no other game: neither the heading "Outros jogos" nor its list's framed box.
  const caixa = (s) => p.evaluate((sel) => {
    const e = document.querySelector(sel);
    return e.getClientRects().length > 0 && e.getBoundingClientRect().height > 0;
  }, s);
  assert.deepEqual([await caixa("#modal-jogos-titulo"), await caixa("#modal-jogos")], [false, false]);
  await p.click("#modal-fechar");
  // With one, both.
  await p.evaluate((r) => mostrarResultado(r), { ...DIA, jogos: [{ mandante: "A", visitante: "B", placar: [1, 0], seu_jogo: false }] });
  assert.deepEqual([await caixa("#modal-jogos-titulo"), await caixa("#modal-jogos")], [true, true]);
  await p.click("#modal-fechar");
});

test("a partida assistida: o motor um minuto à frente, um pedido por vez, dois minutos drenados, trocas, pausa e pular", async () => {
  await p.evaluate(() => { window.__chamadas = []; window.__maxNoAr = 0; });
  await p.evaluate(() => avancar());
  assert.equal(await texto("#status"), "Bola rolando.");
  assert.deepEqual(await p.evaluate(() => window.__chamadas), ["assistir"]);
  assert.equal(await texto("#av-relogio"), "0' · 1º tempo");
  assert.equal(await texto("#av-subs"), "5 substituições restantes");
  assert.equal(await p.isVisible("#av-banco"), true);
  assert.equal(await p.isVisible("#av-campo"), false);
  assert.equal(await texto("#av-escalacao"), "Fechar o banco");
  assert.equal(await p.evaluate(() => document.querySelector("#av-caixa").classList.contains("com-lateral")), true);
  assert.equal(await p.isDisabled("#av-reservas .av-jog"), true);  // no one chosen to go off yet
  // A bench row that can't be clicked yet keeps the plain cursor, unlike a disabled button.
  assert.deepEqual(await p.evaluate(() => {
    const c = getComputedStyle(document.querySelector("#av-reservas .av-jog"));
    return [c.opacity, c.cursor];
  }), ["0.45", "default"]);

  // The first step asks for minute 1; the page's minute 1 asks for minute 2.
  await p.clock.runFor(50);
  await esperar(() => viva.e.minuto === 1 && !viva.pedindo);
  await p.clock.runFor(2000);
  await esperar(() => viva.e.minuto === 2 && !viva.pedindo);
  assert.deepEqual(await p.evaluate(() => [viva.minuto, viva.e.minuto]), [1, 2]);
  assert.equal(await texto("#av-relogio"), "2' · 1º tempo");

  // Minute 3 is held while the clock passes minute 3: its minute 4 is not asked. The next
  // request then drains two minutes, filed as minutes 3 and 4 (the last one asked less one).
  await p.evaluate(() => { window.__segurar = true; });
  await p.clock.runFor(2000);
  await esperar(() => typeof window.__soltar === "function" && viva.pedindo);
  await p.clock.runFor(2000);
  assert.equal(await p.evaluate(() => viva.pedido), 3);
  await p.evaluate(() => { window.__soltar(); window.__soltar = null; });
  await esperar(() => !viva.pedindo);
  await p.clock.runFor(2000);
  await esperar(() => viva.e.minuto === 5 && !viva.pedindo);
  assert.deepEqual(await p.evaluate(() => [...viva.quadros.keys()].sort((a, b) => a - b)), [3, 4]);
  assert.deepEqual(await p.evaluate(() => [...viva.quadros.values()].map((q) => q.length)), [13800, 13800]);
  assert.equal(await p.evaluate(() => window.__maxNoAr), 1);

  // A substitution by two clicks, then one the core refuses, with its text.
  await p.click('#av-em-campo .av-jog[data-vaga="7"]');
  const sai = await p.evaluate(() => viva.e.em_campo.find((j) => j.vaga === 7).nome);
  assert.equal(await texto("#av-troca-dica"), "Sai " + sai + ". Agora clique em quem entra.");
  const entra = await p.evaluate(() => viva.e.banco[0].nome);
  await p.click('#av-reservas .av-jog[data-banco="0"]');
  await esperar(() => viva.saiu === null && viva.e.subs_restantes === 4);
  assert.match(await texto("#status"), new RegExp("^" + entra + " entrou aos \\d+'\\.$"));
  assert.equal(await texto("#av-subs"), "4 substituições restantes");
  assert.equal(await p.evaluate(() => document.querySelector('#av-em-campo .av-jog[data-vaga="7"] .entrou').textContent),
    "↑");
  assert.equal(await p.isDisabled('#av-reservas .av-jog[data-banco="0"]'), true);
  await p.click('#av-em-campo .av-jog[data-vaga="8"]');
  await p.evaluate(() => trocar(viva.saiu, 0));
  assert.equal(await texto("#status"), "Não deu para trocar: esse reserva já entrou");
  assert.equal(await p.evaluate(() => viva.saiu), 8);
  await p.click('#av-em-campo .av-jog[data-vaga="8"]');  // a second click lets him stay
  assert.equal(await texto("#av-troca-dica"), "Clique em quem sai, depois em quem entra.");

  // Paused, the clock stands and nothing is sent.
  await p.keyboard.press(" ");
  assert.match(await texto("#av-relogio"), / · pausado$/);
  const antes = await p.evaluate(() => [window.__chamadas.length, viva.minuto]);
  await p.clock.runFor(20000);
  await esperar(() => window.__noAr === 0);  // any engine answer in flight received
  assert.deepEqual(await p.evaluate(() => [window.__chamadas.length, viva.minuto]), antes);
  await p.keyboard.press(" ");
  assert.equal(await texto("#av-pausa"), "Pausar");

  // The skip: the match ends, then the dashboard, the save and the result.
  await p.evaluate(() => { window.__chamadas = []; });
  await p.click("#av-pular");
  await esperar(() => !document.querySelector("#modal").hidden);
  assert.deepEqual(await p.evaluate(() => window.__chamadas.filter((c) =>
    ["partida_encerrar", "painel", "salvar", "avancar"].includes(c))), ["partida_encerrar", "painel", "salvar"]);
  assert.equal(await texto("#status"), "Rodada concluída e salva automaticamente.");
  assert.equal(await p.evaluate(() => viva), null);
  assert.equal(await p.isVisible("#ao-vivo"), false);
  assert.ok(existsSync(join(ambiente.pasta, "dados", "save.json")));
  assert.match(await texto("#modal-titulo"), /Meio de semana|Rodada/);
  assert.ok(await p.evaluate(() => document.querySelector("#modal-seu-jogo .placar-grande") !== null));
  await p.click("#modal-fechar");
});

test("os pontinhos: o goleiro da casa no pixel do quadro; quem está em -32768 não é desenhado", async () => {
  const r = await p.evaluate(async () => {
    const dia = await chamar("avancar");
    aplicarPainel(await chamar("painel"));
    return { tem: dia.tem_quadros, seu: dia.ao_vivo.some((j) => j.seu_jogo), dia };
  });
  assert.ok(r.tem && r.seu, "um dia jogado inteiro com o jogo do usuário guarda os quadros");
  await p.evaluate((dia) => iniciarAoVivo(dia), r.dia);
  assert.equal(await p.isVisible("#av-pontinhos"), true);
  await p.click("#av-pontinhos");
  assert.equal(await texto("#av-pontinhos"), "Fechar o campo");
  await esperar(() => Array.isArray(vivo.cache.get(0)) && Array.isArray(vivo.cache.get(1)));
  await p.clock.runFor(20);  // still frame 0 of minute 0: the pitch is 3 times slower
  const pixel = await p.evaluate(() => {
    const q = vivo.cache.get(0);
    const x = q[2] + 525, y = q[3] + 340;
    const d = document.querySelector("#av-campo").getContext("2d").getImageData(x, y, 1, 1).data;
    return { cor: [d[0], d[1], d[2]], bola: Math.hypot(q[0] - q[2], q[1] - q[3]) };
  });
  assert.ok(pixel.bola > 20, "a bola longe do goleiro");
  assert.deepEqual(pixel.cor, [0xff, 0xe9, 0xa8]);

  const discos = await p.evaluate(() => {
    const q = new Array(46).fill(0);
    q[2 + 2 * 5] = -32768;
    q[3 + 2 * 5] = -32768;
    let n = 0;
    const ctx = { beginPath() {}, fill() {}, moveTo() {}, arc() { n++; }, set fillStyle(_) {} };
    desenharPontinhos(ctx, q, 0);
    return n;
  });
  assert.equal(discos, 22);  // 21 players and the ball

  // Minutes behind the one before are dropped as the count moves on.
  await p.click("#av-pontinhos");
  await p.clock.runFor(12000);
  await p.click("#av-pontinhos");
  await esperar(() => Array.isArray(vivo.cache.get(6)));
  assert.deepEqual(await p.evaluate(() => [...vivo.cache.keys()].sort((a, b) => a - b)), [6, 7]);
  await p.click("#av-pular");
  await p.click("#av-continuar");
  assert.equal(await p.isVisible("#modal"), true);
  await p.click("#modal-fechar");
});

// The whistle asked (Escape), held in flight, refused once, then asked again: from the
// whistle on, Space and "b" leave the match alone, its clock stays "apitando o fim..." (a late
// redraw included), and Escape still tries the whistle again.
// The next day with the club's match, watched: the days without it are counted out and closed.
async function ateUmJogoDoClube() {
  for (let i = 0; i < 12 && !(await p.evaluate(() => Boolean(viva))); i++) {
    await p.evaluate(() => avancar());
    if (await p.evaluate(() => Boolean(viva))) break;
    if (await aberto("#ao-vivo")) {
      await p.keyboard.press(" ");
      await p.keyboard.press("Enter");
    }
    await esperar(() => !document.querySelector("#modal").hidden);
    await p.click("#modal-fechar");
    await esperar(() => !document.querySelector("#btn-avancar").disabled);
  }
  assert.ok(await p.evaluate(() => Boolean(viva)), "um dia com o jogo do clube");
}

test("o apito pedido: Espaço e b não fazem nada, nem depois de uma recusa; Esc tenta de novo", async () => {
  await ateUmJogoDoClube();
  await p.evaluate(() => {
    const original = window.chamar;
    window.__segurarApito = true;
    window.__apito = null;
    window.chamar = async (cmd, args) => {
      if (cmd === "partida_encerrar" && window.__segurarApito) {
        window.__segurarApito = false;
        await new Promise((soltar, falhar) => { window.__apito = { soltar, falhar }; });
      }
      return original(cmd, args);
    };
  });
  const quadro = () => p.evaluate(() => ({
    relogio: document.querySelector("#av-relogio").textContent,
    pausado: viva && viva.pausado,
    pausa: document.querySelector("#av-pausa").textContent,
    banco: !document.querySelector("#av-banco").hidden,
    escalacao: document.querySelector("#av-escalacao").textContent,
    aberta: !document.querySelector("#ao-vivo").hidden && viva !== null,
  }));
  const parado = { relogio: "apitando o fim...", pausado: false, pausa: "Pausar", banco: true,
    escalacao: "Fechar o banco", aberta: true };

  await p.keyboard.press("Escape");
  await esperar(() => window.__apito !== null);
  assert.deepEqual(await quadro(), parado);
  for (const tecla of [" ", "b"]) {
    await p.keyboard.press(tecla);
    assert.deepEqual(await quadro(), parado, "tecla " + JSON.stringify(tecla) + " durante o apito");
  }
  await p.evaluate(() => desenharViva());  // as a minute's answer arriving late would
  assert.deepEqual(await quadro(), parado, "um redesenho durante o apito");

  await p.evaluate(() => window.__apito.falhar("falha de teste"));
  await esperar(() => document.querySelector("#status").textContent === "Erro ao encerrar a partida: falha de teste");
  assert.deepEqual(await quadro(), parado);
  for (const tecla of [" ", "b"]) {
    await p.keyboard.press(tecla);
    assert.deepEqual(await quadro(), parado, "tecla " + JSON.stringify(tecla) + " depois da recusa");
  }

  await p.keyboard.press("Escape");
  await esperar(() => !document.querySelector("#modal").hidden);
  assert.equal(await p.evaluate(() => viva), null);
  assert.equal(await texto("#status"), "Rodada concluída e salva automaticamente.");
  await p.click("#modal-fechar");
});

// The widest names the game gives a player (the data package's and the generated ones).
const NOMES_LARGOS = ["Guilherme Vasconcelos", "Vanderson Quintundes", "Guilherme Nascimento", "Anderson Vasconcelos",
  "Freddie Pembereather", "Zé Carlos Vascernaz", "Lucivaldo Morernaz"];

// The bench drawn with those names, the first of the eleven as one who came on, with his
// arrow; or, with null, with the match's own again (run in the page).
function comNomesLargos(largos) {
  if (largos === null) {
    viva.e = window.__eDoJogo;
  } else {
    window.__eDoJogo = viva.e;
    const e = viva.e;
    const nomeados = (lista) => lista.map((j, i) => ({ ...j, nome: largos[i % largos.length] }));
    viva.e = { ...e, em_campo: nomeados(e.em_campo).map((j, i) => ({ ...j, entrou_do_banco: i === 0 })),
      banco: nomeados(e.banco) };
  }
  desenharBanco();
}

const NOMES_DO_BANCO = "#av-em-campo .nom, #av-reservas .nom";

// A watched match, paused, for `corpo` at each size; then whistled and its result closed.
async function noBancoDeUmJogo(corpo) {
  await ateUmJogoDoClube();
  await p.keyboard.press(" ");
  try {
    for (const [largura, altura] of TAMANHOS) {
      await p.setViewportSize({ width: largura, height: altura });
      await corpo(largura + "×" + altura);
    }
  } finally {
    await p.setViewportSize({ width: 1280, height: 800 });
    await p.click("#av-pular");
    await esperar(() => !document.querySelector("#modal").hidden);
    await p.click("#modal-fechar");
  }
}

test("o banco da partida: nomes inteiros e, depois de quem sai, nada se move e entra o reserva clicado onde estava, nas duas medidas", async () => {
  await noBancoDeUmJogo(async (onde) => {
    assert.deepEqual((await p.evaluate(cortadosNaPagina, NOMES_DO_BANCO)).cortados, [], onde + ": nomes do elenco cortados");
    await p.evaluate(comNomesLargos, NOMES_LARGOS);
    const largos = await p.evaluate(cortadosNaPagina, NOMES_DO_BANCO);
    await p.evaluate(comNomesLargos, null);
    assert.deepEqual(largos, { n: 18, cortados: [] }, onde + ": os nomes mais largos cortados");

    await conferirTrocaPorDoisCliques(p, (x, y) => p.mouse.click(x, y), onde);
  });
});

// The measures the watched match keeps apart from the plain rule, each laid over the page
// for one count and taken away: the header with 12 px of padding and its figures 10 px
// under the score, the other games on one line each, and a stamina bar of 64 px.
const CABECALHO_SIMPLES = `.av-caixa.com-lateral .av-destaque { display: block; padding: 12px 14px; }
  .av-caixa.com-lateral .av-estat { margin: 10px auto 0; }`;
const JOGOS_NUMA_LINHA = `.av-caixa.com-lateral .av-jogo { grid-template-columns: minmax(0, 1fr) 46px minmax(0, 1fr);
  grid-template-areas: "m pl v" "ev ev ev"; }
  .av-caixa.com-lateral .av-jogo .m { text-align: right; }`;
const FOLEGO_DE_64 = ".av-banco .av-jog { grid-template-columns: 30px minmax(0, 1fr) 26px 64px 26px; }";

// The page's clock is a fake one: the count is made at once.
const comARegraAqui = (css, medir) => comARegra(p, css, medir, { quadros: false });

// The header's height, and the rows of the eleven whole in their list's view.
function cabecalhoEEmCampo() {
  const lista = document.querySelector("#av-em-campo").getBoundingClientRect();
  const placar = document.querySelector(".av-placar").getBoundingClientRect();
  return {
    altura: Math.round(document.querySelector("#av-destaque").getBoundingClientRect().height),
    sobOPlacar: Math.round(document.querySelector("#av-estat").getBoundingClientRect().top - placar.bottom),
    inteiras: $$("#av-em-campo .av-jog").filter((l) => {
      const r = l.getBoundingClientRect();
      return r.top >= lista.top - 0.5 && r.bottom <= lista.bottom + 0.5;
    }).length,
  };
}

test("na partida, o cabeçalho de 12 px com os números sob o placar esconderia linhas de Em campo, os jogos numa linha e o fôlego de 64 px cortariam nomes", async (t) => {
  const figuras = [];
  try {
    await noBancoDeUmJogo(async (onde) => {
      const hoje = await p.evaluate(cabecalhoEEmCampo);
      const simples = await comARegraAqui(CABECALHO_SIMPLES, () => p.evaluate(cabecalhoEEmCampo));
      figuras.push(`${onde} cabeçalho com 12 px e os números ${simples.sobOPlacar} px sob o placar: ${simples.altura} px de ` +
        `altura (${hoje.altura} hoje), ${simples.inteiras} de 11 linhas de Em campo inteiras à vista (${hoje.inteiras} hoje)`);
      assert.ok(simples.inteiras < hoje.inteiras, onde + ": " + JSON.stringify([simples, hoje]));

      const jogos = "#av-lista .av-jogo .m, #av-lista .av-jogo .v";
      assert.deepEqual((await p.evaluate(cortadosNaPagina, jogos)).cortados, [], onde + ": nomes dos outros jogos");
      const numaLinha = await comARegraAqui(JOGOS_NUMA_LINHA, () => p.evaluate(cortadosNaPagina, jogos));
      figuras.push(`${onde} outros jogos numa linha, o placar de 46 px entre os nomes: ` +
        `${numaLinha.cortados.length} de ${numaLinha.n} nomes cortados`);
      assert.ok(numaLinha.cortados.length > 0, onde + ": os jogos numa linha não cortam nada");

      await p.evaluate(comNomesLargos, NOMES_LARGOS);
      const folego = await comARegraAqui(FOLEGO_DE_64, () => p.evaluate(cortadosNaPagina, NOMES_DO_BANCO));
      await p.evaluate(comNomesLargos, null);
      figuras.push(`${onde} banco com o fôlego de 64 px: ${folego.cortados.length} de ${folego.n} dos nomes mais largos cortados`);
      assert.ok(folego.cortados.length > 0, onde + ": o fôlego de 64 px não corta nada");
    });
  } finally {
    for (const f of figuras) t.diagnostic(f);
  }
});
