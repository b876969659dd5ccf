<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>DrawRings</name>
    <message>
        <source>Blue over yellow</source>
        <translation>Azul sobre amarelo</translation>
    </message>
    <message>
        <source>Black over yellow</source>
        <translation>Preto sobre amarelo</translation>
    </message>
    <message>
        <source>Black over green</source>
        <translation>Preto sobre verde</translation>
    </message>
    <message>
        <source>Red over green</source>
        <translation>Vermelho sobre verde</translation>
    </message>
    <message>
        <source>Blue ring</source>
        <translation>Anel azul</translation>
    </message>
    <message>
        <source>Black ring</source>
        <translation>Anel preto</translation>
    </message>
    <message>
        <source>Red ring</source>
        <translation>Anel vermelho</translation>
    </message>
    <message>
        <source>Yellow ring</source>
        <translation>Anel amarelo</translation>
    </message>
    <message>
        <source>Green ring</source>
        <translation>Anel verde</translation>
    </message>
    <message>
        <source>%1, %2 of %3</source>
        <translation>%1, %2 de %3</translation>
    </message>
    <message>
        <source>%1, %2 of %3. Finished, five interlaced rings</source>
        <translation>%1, %2 de %3. Concluído, cinco anéis entrelaçados</translation>
    </message>
    <message>
        <source>%1, finished</source>
        <translation>%1, concluído</translation>
    </message>
</context>
<context>
    <name>LoadForm</name>
    <message>
        <source>pentarc: the font %1 is not installed, so the text may not fit its place; install it (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: a fonte %1 não está instalada, então o texto pode não caber no seu lugar; instale-a (%2 no Debian e no Ubuntu)</translation>
    </message>
    <message>
        <source>pentarc: no font for %1 is installed, so the text shows as boxes; install one (%2 on Debian and Ubuntu)</source>
        <translation>pentarc: não há nenhuma fonte instalada para o idioma %1, então o texto aparece como quadradinhos; instale uma (%2 no Debian e no Ubuntu)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Pentarc</source>
        <translation>Pentarc</translation>
    </message>
    <message>
        <source>Reference picture</source>
        <translation>Imagem de referência</translation>
    </message>
    <message>
        <source>The five rings, with the nine areas they make lettered A to I</source>
        <translation>Os cinco anéis, com as nove áreas que eles formam marcadas de A a I</translation>
    </message>
    <message>
        <source>Drawing area</source>
        <translation>Área de desenho</translation>
    </message>
    <message>
        <source>Empty: Draw rings draws five interlaced rings here, one operation a second</source>
        <translation>Vazia: o botão Desenhar traça aqui cinco anéis entrelaçados, uma operação por segundo</translation>
    </message>
    <message>
        <source>Draw rings</source>
        <translation>Desenhar</translation>
    </message>
    <message>
        <source>Web site of the Pentarc developers</source>
        <translation>Site dos desenvolvedores do Pentarc</translation>
    </message>
    <message>
        <source>Copyright © 2026 The Pentarc developers · %1</source>
        <translation>Copyright © 2026 os desenvolvedores do Pentarc · %1</translation>
    </message>
    <message>
        <source>Explanation</source>
        <translation>Explicação</translation>
    </message>
    <message>
        <source>What the reference picture was for, how the rings are drawn and why the drawing pauses</source>
        <translation>Para que servia a imagem de referência, como os anéis são desenhados e por que o desenho faz pausas</translation>
    </message>
    <message>
        <source>An earlier program used the picture at
the right for a puzzle: put the digits
1 to 9 in the nine areas the rings make
so that every circle holds the same sum.

This program explores ways to draw
something that resembles the Olympic
rings logo.

The circles are drawn on a picture&apos;s
canvas with the Ellipse operation; their
sizes and centres were chosen by eye.
The three upper circles are drawn first,
then the lower two, so the lower rings
seem to lie on top of the upper three.
Then small pieces of the upper rings are
redrawn with the Arc operation, so that
those rings seem to pass over the two
lower rings at the right places.

The program pauses for a second after
each operation so that the order of the
operations can be seen.
 </source>
        <translation>Um programa anterior usava a imagem à direita num quebra-cabeça: colocar os algarismos de 1 a 9 nas nove áreas formadas pelos anéis de modo que cada círculo tenha a mesma soma.

Este programa explora maneiras de desenhar algo parecido com o logotipo dos anéis olímpicos.

Os círculos são desenhados na tela de uma imagem com a operação Ellipse; seus tamanhos e centros foram escolhidos a olho. Primeiro vêm os três círculos de cima, depois os dois de baixo, e assim os anéis de baixo parecem ficar sobre os de cima. Depois, pequenos trechos dos anéis de cima são redesenhados com a operação Arc, para que pareçam passar sobre os dois anéis de baixo nos lugares certos.

O programa faz uma pausa de um segundo após cada operação para que se veja a ordem delas.</translation>
    </message>
    <message>
        <source>This program uses Qt, © The Qt Company Ltd and other contributors, under the GNU LGPL version 3.
The licence texts are in the folder %1</source>
        <translation>Este programa usa o Qt, © The Qt Company Ltd e outros colaboradores, sob a GNU LGPL versão 3.
Os textos das licenças estão na pasta %1</translation>
    </message>
</context>
</TS>
